# Sources, QML files and recipes are found by folder, and objects and routes register themselves, so a new
# feature touches no shared list.

# The C++ files below the given folders, programs' main.cpp aside.
function(vessalin_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Embeds the QML files below the given folders of the current directory as the module `name`.
function(vessalin_qml_module target name)
    cmake_parse_arguments(PARSE_ARGV 2 module "" "IMPORTS" "FOLDERS")
    list(TRANSFORM module_FOLDERS APPEND /*.qml OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})

    set(index "module ${name}\n")
    if(module_IMPORTS)
        string(APPEND index "import ${module_IMPORTS}\n")
    endif()
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            string(APPEND index "singleton ")
        endif()
        string(APPEND index "${type} 1.0 ../../qml/${file}\n")
    endforeach()

    set(qmldir ${CMAKE_CURRENT_BINARY_DIR}/${name}/qmldir)
    file(CONFIGURE OUTPUT ${qmldir} CONTENT "${index}")
    qt_add_resources(${target} ${name}_index PREFIX /modules BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qmldir})
    qt_add_resources(${target} ${name}_files PREFIX /qml FILES ${files})
endfunction()
