# cmake -DSOURCE=fuzz -DBUILD=dir -DCOMPILER=clang++ -DARCHIVES=a.a|b.a -P BuildFuzz.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_CXX_COMPILER=${COMPILER}
          "-DGAME_MAIN_ARCHIVES=${ARCHIVES}"
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "fuzz: configuring the harnesses failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "fuzz: building the harnesses failed")
endif()
