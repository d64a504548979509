# The message-box captions loaded under other locales. Wine takes the locale
# of a process from LC_ALL (no Linux locale needs to be installed, and the
# running wineserver can stay), and the resource loader picks the language
# of the captions from it. Each entry runs the locale test of
# vlm_msgbox_resources_test, which is skipped in the plain run.
# Traditional and Simplified Chinese share their primary language, so the pair
# shows that the sub-language decides.
foreach(entry "ja_JP=1041" "zh_TW=1028" "zh_CN=2052")
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 locale)
    list(GET parts 1 language)
    set(name vlm_msgbox_resources_test_${locale})
    add_test(NAME ${name}
             COMMAND vlm_msgbox_resources_test --gtest_color=no
                     --gtest_filter=MsgBoxCaptionsInLocale.*)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 120
        ENVIRONMENT "LC_ALL=${locale}.UTF-8;VLM_MSGBOX_EXPECT_LANG=${language}"
        # The one test must run and pass; a skip means the environment
        # did not arrive.
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test"
        FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]|\\[  FAILED  \\]")
endforeach()
