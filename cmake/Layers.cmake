# The sources of the target being built. A web/ sub-folder holds the browser's own versions of
# files beside it: the desktop build leaves every web/ folder out; the browser build takes
# web/NAME.cpp in place of NAME.cpp one folder up and leaves out the desktop-only sources listed
# (relative to src/) in QUILLFEN_DESKTOP_ONLY.
function(quillfen_target_sources out)
  set(kept "")
  foreach(src ${ARGN})
    get_filename_component(dir "${src}" DIRECTORY)
    get_filename_component(name "${src}" NAME)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${src}")
    if(src MATCHES "/web/[^/]+$")
      if(EMSCRIPTEN)
        list(APPEND kept "${src}")
      endif()
    elseif(NOT EMSCRIPTEN OR (NOT EXISTS "${dir}/web/${name}" AND NOT rel IN_LIST QUILLFEN_DESKTOP_ONLY))
      list(APPEND kept "${src}")
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# One static library per layer (and per sub-folder of platform/), built from every source file in
# its folder, so adding a file needs no edit here. A layer with no sources yet is an interface
# library.
function(quillfen_library target dir)
  cmake_parse_arguments(L "RECURSE" "" "DEPS" ${ARGN})
  if(L_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  endif()
  quillfen_target_sources(sources ${sources})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()
endfunction()

function(quillfen_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  quillfen_library(quillfen_${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}" RECURSE DEPS ${L_DEPS})
  set_property(GLOBAL APPEND PROPERTY quillfen_layers ${name})
  set_property(GLOBAL PROPERTY quillfen_layer_deps_${name} ${L_DEPS})
endfunction()

# Which folders of src/ a layer may include: its own, platform/, and those of the layers it links
# (as quillfen_layer's DEPS name them), through them all the way down.
function(quillfen_layer_folders out name)
  set(folders ${name} platform)
  get_property(deps GLOBAL PROPERTY quillfen_layer_deps_${name})
  foreach(dep ${deps})
    string(REGEX REPLACE "^quillfen_" "" dep_layer "${dep}")
    get_property(known GLOBAL PROPERTY quillfen_layers)
    if(dep_layer IN_LIST known)
      quillfen_layer_folders(below ${dep_layer})
      list(APPEND folders ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Every build checks that no layer includes a header of a layer above or beside it: an include of
# another folder of src/ that the layer does not link fails the build, naming the file.
function(quillfen_check_layer_includes)
  get_property(layers GLOBAL PROPERTY quillfen_layers)
  set(table "platform=platform;")
  foreach(layer ${layers})
    quillfen_layer_folders(folders ${layer})
    string(REPLACE ";" "," folders "${folders}")
    string(APPEND table "${layer}=${folders};")
  endforeach()
  add_custom_target(layer_includes ALL
    COMMAND ${CMAKE_COMMAND} "-DSRC=${PROJECT_SOURCE_DIR}/src" "-DLAYERS=${table}"
            -P "${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake"
    COMMENT "Checking that each layer includes only the layers below it" VERBATIM)
endfunction()
