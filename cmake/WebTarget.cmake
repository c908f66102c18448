# The browser build (emscripten; scripts/web.sh configures it). The libraries come from
# scripts/web-deps.sh's prefix, under the names the desktop build gets from pkg-config, so the rest
# of the build reads the same for both targets.
set(QUILLFEN_WEB_PREFIX "${PROJECT_BINARY_DIR}/deps/prefix" CACHE PATH "where web-deps.sh put the libraries")
set(web_include "${QUILLFEN_WEB_PREFIX}/include")
set(web_lib "${QUILLFEN_WEB_PREFIX}/lib")

# Sources the browser has no use for: the desktop's notification daemon, service manager and
# helper programs.
set(QUILLFEN_DESKTOP_ONLY platform/reminders/DesktopNotifier.cpp platform/reminders/ServiceManagerReminders.cpp
    platform/core/Process.cpp)

# A library the browser build does not link (the desktop's curl and libnotify sources are left
# out), or one that is only headers.
function(quillfen_web_import name)
  cmake_parse_arguments(W "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(W_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W_INCLUDES}")
  endif()
  if(W_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${W_LIBS}")
  endif()
endfunction()

quillfen_web_import(PkgConfig::SQLITE INCLUDES "${web_include}" LIBS "${web_lib}/libsqlite3.a")
quillfen_web_import(PkgConfig::BULLET INCLUDES "${web_include}/bullet"
                    LIBS "${web_lib}/libBulletDynamics.a;${web_lib}/libBulletCollision.a;${web_lib}/libLinearMath.a")
quillfen_web_import(PkgConfig::CURL)
quillfen_web_import(PkgConfig::LIBNOTIFY)
quillfen_web_import(nlohmann_json::nlohmann_json INCLUDES "${web_include}")
quillfen_web_import(PkgConfig::PUGIXML INCLUDES "${web_include}" LIBS "${web_lib}/libpugixml.a")
quillfen_web_import(PkgConfig::STB INCLUDES "${web_include}/stb" LIBS "${web_lib}/libstb.a")
quillfen_web_import(PkgConfig::SDL2 INCLUDES "${web_include}/SDL2" LIBS "${web_lib}/libSDL2.a")
quillfen_web_import(PkgConfig::IMGUI INCLUDES "${web_include}/imgui" LIBS "${web_lib}/libimgui.a")
set(DETOUR_CROWD "${web_lib}/libDetourCrowd.a")
set(DETOUR "${web_lib}/libDetour.a")
set(RECAST "${web_lib}/libRecast.a")
set(RECAST_INCLUDE_DIR "${web_include}/recastnavigation")
set(TINYGLTF_INCLUDE_DIR "${web_include}")
include_directories(SYSTEM "${web_include}")  # glm and tweeny, header-only, used by many layers

# Symmetric transfer between coroutines needs real tail calls; exceptions are the wasm kind.
# libc++ 13 has coroutines only under std::experimental (platform/core/Coroutine.h), which clang
# 14 warns about at every coroutine.
add_compile_options(-mtail-call -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fwasm-exceptions)

# The game's executable becomes the site: index.html (the page of web/), quillfen.js, its .wasm
# and quillfen.data (the assets, mounted at /assets).
function(quillfen_web_site target)
  set(web "${PROJECT_SOURCE_DIR}/web")
  set(dejavu /usr/share/fonts/truetype/dejavu)
  # SDL's audio calls these from its JavaScript, and nothing else pulls them in. (From a file:
  # their names start with a '$', which no shell or Ninja quoting leaves alone.)
  set(js_functions "${PROJECT_BINARY_DIR}/js-functions.json")
  file(WRITE "${js_functions}" "[\"\$autoResumeAudioContext\", \"\$dynCall\"]\n")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME quillfen SUFFIX ".js"
                        RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/site")
  target_link_options(${target} PRIVATE
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=4194304
    -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=[FS,ENV,callMain]
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${js_functions}"
    "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets"
    # The UI's fonts, where the desktop finds them (fonts-dejavu-core).
    "--preload-file=${dejavu}/DejaVuSans.ttf@${dejavu}/DejaVuSans.ttf"
    "--preload-file=${dejavu}/DejaVuSans-Bold.ttf@${dejavu}/DejaVuSans-Bold.ttf")
  set(page "")
  foreach(file index.html page.js)
    add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/site/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${web}/${file}" "${PROJECT_BINARY_DIR}/site/${file}"
      DEPENDS "${web}/${file}" VERBATIM)
    list(APPEND page "${PROJECT_BINARY_DIR}/site/${file}")
  endforeach()
  add_custom_target(${target}_page ALL DEPENDS ${page})
endfunction()
