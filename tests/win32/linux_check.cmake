# Included by tests/CMakeLists.txt in the Linux build: the test win32.under_wine cross-builds
# the 32-bit Windows binaries into build/win32/ (tools/build-win32.sh) and tests them under
# Wine against this build (tests/win32/win32_check.py). Exit code 77 (skipped) when the cross
# compiler or a working 32-bit Wine is missing.
add_test(NAME win32.under_wine
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/win32_check.py
                 --source ${PROJECT_SOURCE_DIR}
                 --linux-command $<TARGET_FILE:quorvane_cli>
                 --linux-module-dir $<TARGET_FILE_DIR:quorvane>
                 --win32-build ${CMAKE_BINARY_DIR}/win32)
set_tests_properties(win32.under_wine PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 2400)
