// Strings of the test program. String 1 is also a caption of the library
// ("OK"): a box given identifier 1 must show the program's string.
#define IDS_HOST_MESSAGE      1
#define IDS_HOST_ONLY_MESSAGE 4000
