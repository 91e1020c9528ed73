# The web version's libraries, built from source by scripts/build-web-deps.sh into one prefix,
# under the target names the desktop's packages give.
set(FLETCHMOOR_WEB_PREFIX "$ENV{FLETCHMOOR_WEB_PREFIX}" CACHE PATH "Where scripts/build-web-deps.sh installed the web libraries")
if(NOT EXISTS "${FLETCHMOOR_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in '${FLETCHMOOR_WEB_PREFIX}': run scripts/build-web-deps.sh")
endif()
set(FLETCHMOOR_TESTS OFF CACHE BOOL "" FORCE)
# Standard headers the browser compiler's library lacks.
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(fletchmoor_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  set(libraries)
  foreach(name ${ARGN})
    list(APPEND libraries "${FLETCHMOOR_WEB_PREFIX}/lib/${name}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${FLETCHMOOR_WEB_PREFIX}/include;${FLETCHMOOR_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

fletchmoor_web_library(SDL2::SDL2 libSDL2.a)
fletchmoor_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a libfreetype.a)
fletchmoor_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
fletchmoor_web_library(SDL2_image::SDL2_image libSDL2_image.a)
fletchmoor_web_library(box2d::box2d libbox2d.a)
fletchmoor_web_library(SQLite::SQLite3 libsqlite3.a)
fletchmoor_web_library(nlohmann_json::nlohmann_json)

# The page around the program: the page's own files, the font the game draws its text with, and
# what the browser needs to run it.
function(fletchmoor_web_page target)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME fletchmoor SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS,UTF8ToString,addRunDependency,removeRunDependency -sEXPORTED_FUNCTIONS=_main,_malloc,_free -lidbfs.js -sMIN_WEBGL_VERSION=1
    --js-library "${CMAKE_SOURCE_DIR}/web/sdl_runtime.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=fletchmoor_sdl_runtime
    --preload-file "${font}@${font}")
  file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
  add_custom_target(${target}_page
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMENT "Copying the page")
  add_dependencies(${target} ${target}_page)
endfunction()
