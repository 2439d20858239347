# Fails when a test source uses QtTest's checks or skips. Inside a GoogleTest body their failure
# or skip only returns from the function, so the test passes and skips what follows: tests use
# GoogleTest's checks and testy::CzekajAz (tests/support/wait.h) instead.
#   cmake -DDIR=<tests folder> -P test_checks.cmake
#
# Refused, as a whole word anywhere outside a // comment (so also a #define that renames one):
# every QVERIFY*, QCOMPARE* and QTRY_* macro, QFAIL, QSKIP, QEXPECT_FAIL, QTEST, and the QTest
# functions behind them (QTest::qVerify, qCompare, qFail, qSkip, qExpectFail, qTest, qCaught).
# QTest's event helpers (keyClick, mouseClick, qWait, qWaitFor, ...) stay allowed.
# cmake/test_checks_test.cmake plants one line of each family and sees it refused.
set(_word "[A-Za-z0-9_]")
set(_checks "QVERIFY${_word}*|QCOMPARE${_word}*|QTRY_${_word}+|QFAIL|QSKIP${_word}*|QEXPECT_FAIL|QTEST")
set(_functions "QTest::q(Verify|Compare|Fail|Skip|ExpectFail|Test|Caught)[A-Za-z]*")
set(_pattern "(^|[^A-Za-z0-9_])(${_checks}|${_functions})([^A-Za-z0-9_]|$)")

file(GLOB_RECURSE _files ${DIR}/*.cpp ${DIR}/*.h)
set(_found "")
foreach(_f IN LISTS _files)
  # Lines that name one at all; the comment test below looks at these few only.
  file(STRINGS ${_f} _lines REGEX "Q(VERIFY|COMPARE|TRY_|FAIL|SKIP|EXPECT_FAIL|TEST|Test::q)")
  foreach(_l IN LISTS _lines)
    string(REGEX REPLACE "//.*$" "" _code "${_l}")
    if(_code MATCHES "${_pattern}")
      string(STRIP "${_l}" _l)
      file(RELATIVE_PATH _r ${DIR} ${_f})
      string(APPEND _found "  ${_r}: ${_l}\n")
    endif()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "QtTest checks in tests (use GoogleTest checks and testy::CzekajAz):\n${_found}")
endif()
