# A subsystem of the program, declared in its own folder's CMakeLists.txt:
#
#   ordavia_module(<name>
#       [FOLDERS <folder>...]     folders (relative to the module's folder) whose .cpp files make the
#                                 library; the module's folder alone when none are given
#       [LIBS <target>...]        what the library links
#       [PROGRAM <target>]        what the program and the tests link: ordavia_<name> unless the
#                                 module class lives in a sub-library declared beside this call
#       [TEST_LIBS <target>...])  what the tests link besides it (the demo data, the demo set-up)
#
# It adds the static library ordavia_<name>, puts the module on the list the program links
# (src/program) and has tests/CMakeLists.txt build ordavia_<name>_tests from the .cpp files of
# tests/<name>/ when there are any. <name> is the module's folder name under src/.
function(ordavia_module name)
    cmake_parse_arguments(M "" "PROGRAM" "FOLDERS;LIBS;TEST_LIBS" ${ARGN})
    if(M_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "ordavia_module(${name}): unknown arguments ${M_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT M_FOLDERS)
        set(M_FOLDERS .)
    endif()

    set(sources)
    foreach(folder IN LISTS M_FOLDERS)
        if(folder STREQUAL ".")
            set(dir ${CMAKE_CURRENT_SOURCE_DIR})
        else()
            set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        endif()
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()

    add_library(ordavia_${name} STATIC ${sources})
    target_include_directories(ordavia_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ordavia_${name} PUBLIC ${M_LIBS})

    if(NOT M_PROGRAM)
        set(M_PROGRAM ordavia_${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY ORDAVIA_PROGRAM_MODULES ${M_PROGRAM})

    # The tests are made in tests/ (where the test main and its settings are), after every module
    # has been declared; here the module only says what they link.
    set_property(GLOBAL APPEND PROPERTY ORDAVIA_MODULES ${name})
    set_property(GLOBAL PROPERTY ORDAVIA_MODULE_TEST_LIBS_${name} ${M_PROGRAM} ${M_TEST_LIBS})
endfunction()
