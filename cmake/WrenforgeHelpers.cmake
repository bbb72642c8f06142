# wf_library(NAME [SUBDIRS dir...] DEPS...): one static library per folder and the subfolders it
# names, sources globbed so that adding a file needs no edit here. Headers are included as
# "folder/sub/name.h" from the repository root.
function(wf_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    # A folder whose first sources have not landed yet still yields a linkable library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# wf_test_folder(LABEL DEPS...): one GoogleTest executable from every *.cpp of the current folder,
# registered with CTest under the given label.
function(wf_test_folder label)
  cmake_parse_arguments(ARG "" "" "DEPS;ENV" ${ARGN})
  # tests/codegen/writer becomes test_codegen_writer with tests named codegen.writer.Suite.Case.
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" folder_id ${relative})
  string(REPLACE "/" "." folder ${relative})
  set(exe test_${folder_id})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} wf_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  # A suite whose set-up fails reports its tests as skipped; count that by the exit status instead,
  # so a server that did not start is a failure, not a quiet pass.
  set(props LABELS ${label} SKIP_REGULAR_EXPRESSION "^WF_NO_SKIP$")
  if(label STREQUAL "db")
    # Each database test starts its own server; one at a time keeps start-up within its deadline.
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  if(ARG_ENV)
    list(APPEND props ENVIRONMENT "${ARG_ENV}")
  endif()
  gtest_discover_tests(${exe} TEST_PREFIX "${folder}." DISCOVERY_TIMEOUT 120 PROPERTIES ${props})
endfunction()
