// The program drives itself as a user would, from a thread of its own: the
// dialog shows, its worker threads count, the About box opens and closes,
// the resources came through the conversion. Not part of the generated
// program; Wizard.cpp calls StartSelfTest before the dialog and returns
// FinishSelfTest from ExitInstance (0 when every step passed).
#pragma once

void StartSelfTest();
int FinishSelfTest();
