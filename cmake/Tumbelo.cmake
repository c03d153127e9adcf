# Helpers shared by every folder's CMakeLists.

# Checked builds, made with clang in a tree of their own (see tests/sanitizers and tests/fuzz):
#   -DCMAKE_CXX_COMPILER=clang++ -DTUMBELO_SANITIZE=ON -DTUMBELO_FUZZ=ON
option(TUMBELO_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TUMBELO_FUZZ "Build the libFuzzer targets of tests/fuzz and run each as a test (clang)" OFF)
# The fuzz tests are repeatable: a fixed seed and a fixed number of inputs per target, from the
# committed corpus. Open-ended hunting is bench/fuzz.sh's.
set(TUMBELO_FUZZ_SEED 1 CACHE STRING "The random seed of every fuzz test")

# Runs a command on an X server of its own: add_test(... COMMAND ${TUMBELO_XVFB} [--openbox]
# [--dbus] -- <command>). See tools/xvfb.py.
set(TUMBELO_XVFB /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/xvfb.py)

set(TUMBELO_SANITIZER_ENVIRONMENT "")
if(TUMBELO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # Every test runs with these; a test registered without tumbelo_add_test appends them to its
    # ENVIRONMENT too. Leaks are checked; only those inside the system's libraries are suppressed.
    set(supp ${PROJECT_SOURCE_DIR}/tests/sanitizers)
    set(TUMBELO_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1"
        "LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${supp}/ubsan.supp")
endif()

# tumbelo_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [WINDOW_MANAGER])
# A Qt Test executable in <build>/tests, registered with CTest and run on the offscreen platform
# with silent sound. It knows the source tree as TUMBELO_SOURCE_DIR and the kept assets as
# TUMBELO_ASSETS_DIR; a test that needs an application folder points it there, or at a copy of
# its own, itself. WINDOW_MANAGER runs it on a real X server with openbox instead
# (TUMBELO_XVFB), for what only a window manager decides: placement, maximising, focus.
function(tumbelo_add_test name)
    cmake_parse_arguments(T "WINDOW_MANAGER" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        TUMBELO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        TUMBELO_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # A developer's own settings (~/.config/tumbelo) and the machine's (/etc/xdg/tumbelo) never
    # reach a test: each reads empty configuration folders unless it makes its own.
    set(environment "SDL_AUDIODRIVER=dummy;QT_LOGGING_RULES=qt.qpa.*=false"
        "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/geen-instellingen"
        "XDG_CONFIG_DIRS=${CMAKE_BINARY_DIR}/tests/geen-instellingen")
    if(T_WINDOW_MANAGER)
        add_test(NAME ${name} COMMAND ${TUMBELO_XVFB} --openbox -- $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
        list(APPEND environment "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    if(TUMBELO_SANITIZER_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${TUMBELO_SANITIZER_ENVIRONMENT})
    endif()
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
