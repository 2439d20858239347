# Checks the QtTest guard (test_checks.cmake) itself: each planted line, one or more per family
# of QtTest checks and skips, is put alone into a test source of a scratch folder and must be
# refused with that line named; the clean lines, all in one source, must pass.
#   cmake -DGUARD=<test_checks.cmake> -DWORK=<scratch folder> -P test_checks_test.cmake
set(_planted
  [=[QVERIFY(ok)]=]
  [=[    QVERIFY2(ok, "why")]=]
  [=[QVERIFY_THROWS_EXCEPTION(std::exception, f())]=]
  [=[QVERIFY_THROWS_NO_EXCEPTION(f())]=]
  [=[QCOMPARE(a, b)]=]
  [=[QCOMPARE_EQ(a, b)]=]
  [=[QCOMPARE_GE(a, b)]=]
  [=[QTRY_VERIFY(ok)]=]
  [=[QTRY_VERIFY2(ok, "why")]=]
  [=[QTRY_VERIFY_WITH_TIMEOUT(ok, 100)]=]
  [=[QTRY_VERIFY2_WITH_TIMEOUT(ok, "why", 100)]=]
  [=[QTRY_COMPARE(a, b)]=]
  [=[QTRY_COMPARE_WITH_TIMEOUT(a, b, 100)]=]
  [=[QTRY_COMPARE_NE_WITH_TIMEOUT(a, b, 100)]=]
  [=[QFAIL("no")]=]
  [=[if (a) QSKIP("later")]=]
  [=[QEXPECT_FAIL("", "known", Continue)]=]
  [=[QTEST(a, "b")]=]
  [=[if (!QTest::qVerify(ok, "ok", "", __FILE__, __LINE__)) return]=]
  [=[::QTest::qCompare(a, b, "a", "b", __FILE__, __LINE__)]=]
  [=[QTest::qSkip("later", __FILE__, __LINE__)]=]
  [=[QVERIFY (ok)  // a blank before the bracket]=]
  [=[#define SPRAWDZ QVERIFY]=]
)
# One source (a bracket text: list items could not hold the semicolons).
set(_clean [=[
// QVERIFY(ok) here would end the test as passed
EXPECT_TRUE(QTest::qWaitFor([&] { return ok; }, 100));  // not QCOMPARE
QTest::keyClick(w, Qt::Key_Tab);
QTest::qWait(10);
int MY_QFAIL = 0, QVERIFIED = 0;
]=])

file(REMOVE_RECURSE ${WORK})
set(_wrong "")
set(_i 0)
foreach(_line IN LISTS _planted)
  math(EXPR _i "${_i} + 1")
  file(WRITE ${WORK}/${_i}/planted_test.cpp "TEST(Planted, Line) {\n${_line}\n}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${WORK}/${_i} -P ${GUARD}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  string(STRIP "${_line}" _named)
  string(FIND "${_out}" "planted_test.cpp: ${_named}" _at)
  if(_rc EQUAL 0 OR _at EQUAL -1)
    string(APPEND _wrong "  let through: ${_line}\n")
  endif()
endforeach()

file(WRITE ${WORK}/clean/clean_test.h "${_clean}")
execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${WORK}/clean -P ${GUARD}
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _rc EQUAL 0)
  string(APPEND _wrong "  clean lines refused:\n${_out}\n")
endif()

file(REMOVE_RECURSE ${WORK})
if(_wrong)
  message(FATAL_ERROR "The QtTest guard is wrong:\n${_wrong}")
endif()
message("The guard refused ${_i} planted lines and let the clean ones through.")
