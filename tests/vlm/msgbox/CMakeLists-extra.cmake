# The message box under Asian locales: its button captions come in the
# language Wine derives from LC_ALL. Each entry runs only the locale test of
# vlm_msgbox_test, which is skipped in the plain run.
foreach(entry "ja_JP=1041" "ko_KR=1042")
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 locale)
    list(GET parts 1 language)
    set(name vlm_msgbox_test_${locale})
    add_test(NAME ${name}
             COMMAND vlm_msgbox_test --gtest_color=no --gtest_filter=MsgBoxInLocale.*)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 120
        ENVIRONMENT "LC_ALL=${locale}.UTF-8;VLM_MSGBOX_EXPECT_LANG=${language}"
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test"
        FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]|\\[  FAILED  \\]")
endforeach()
