# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# MEVRANO_SANITIZE=ON builds every target with AddressSanitizer (leak checking
# included) and UndefinedBehaviorSanitizer, and makes the first report fatal.
# tools/test-sanitized.sh builds such a tree and runs every test in it.
option(MEVRANO_SANITIZE "Build everything with ASan and UBSan; tests run under them" OFF)

if(MEVRANO_SANITIZE)
  set(MEVRANO_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${MEVRANO_SANITIZER_FLAGS})
  add_link_options(${MEVRANO_SANITIZER_FLAGS})
  # Leaks inside system libraries we do not own; see the file for each line.
  set(MEVRANO_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/../tools/lsan.supp)
  set(MEVRANO_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${MEVRANO_LSAN_SUPPRESSIONS}:print_suppressions=0")
endif()

# Gives every test of the calling directory the sanitizers' settings: those
# added with add_test now, and those gtest_discover_tests finds at test time
# (listed by CTest in <target>_TESTS) through a file CTest includes after them.
function(mevrano_sanitizer_test_environment)
  if(NOT MEVRANO_SANITIZE)
    return()
  endif()
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT ${MEVRANO_SANITIZER_ENVIRONMENT})
  endif()
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(script "")
  foreach(target IN LISTS targets)
    string(APPEND script
      "if(DEFINED ${target}_TESTS)\n"
      "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \"${MEVRANO_SANITIZER_ENVIRONMENT}\")\n"
      "endif()\n")
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake)
  file(WRITE ${file} "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()
