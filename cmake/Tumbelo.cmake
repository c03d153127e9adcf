# Helpers shared by every folder's CMakeLists.

# tumbelo_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# A Qt Test executable registered with CTest, run on the offscreen platform with its own
# application folder pointing at the built asset tree.
function(tumbelo_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_compile_definitions(${name} PRIVATE
        TUMBELO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        TUMBELO_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QT_LOGGING_RULES=qt.qpa.*=false"
        TIMEOUT 300)
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# tumbelo_library(<name> <Qt-deps...>) is plain add_library(STATIC); kept explicit in each folder.
