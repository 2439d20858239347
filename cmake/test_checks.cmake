# Fails when a test source uses QtTest's checking macros. Inside a GoogleTest body their failure
# only returns from the function, so the test passes and skips what follows: tests use
# GoogleTest's checks and testy::CzekajAz (tests/support/wait.h) instead.
#   cmake -DDIR=<tests folder> -P test_checks.cmake
file(GLOB_RECURSE _files ${DIR}/*.cpp ${DIR}/*.h)
set(_found "")
foreach(_f IN LISTS _files)
  file(STRINGS ${_f} _lines REGEX "(QTRY_[A-Z_]+|QCOMPARE|QVERIFY[A-Z0-9_]*)[ \t]*\\(")
  foreach(_l IN LISTS _lines)
    string(STRIP "${_l}" _l)
    file(RELATIVE_PATH _r ${DIR} ${_f})
    string(APPEND _found "  ${_r}: ${_l}\n")
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "QtTest checks in tests (use GoogleTest checks and testy::CzekajAz):\n${_found}")
endif()
