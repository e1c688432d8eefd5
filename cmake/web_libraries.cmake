# The libraries of the browser build, made for the page by scripts/web from the
# Debian sources and installed under FW_WEB_PREFIX; the header-only ones come
# from the system's headers, seen through links in that prefix.
set(FW_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the libraries built for the page")
if(NOT EXISTS "${FW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no libraries for the page under '${FW_WEB_PREFIX}': build with scripts/web")
endif()

function(web_library name include)
  add_library(${name} INTERFACE IMPORTED)
  set(libs ${ARGN})
  list(TRANSFORM libs PREPEND "${FW_WEB_PREFIX}/lib/lib")
  list(TRANSFORM libs APPEND ".a")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

web_library(PkgConfig::SDL2 "${FW_WEB_PREFIX}/include;${FW_WEB_PREFIX}/include/SDL2" SDL2)
web_library(PkgConfig::BULLET "${FW_WEB_PREFIX}/include/bullet" BulletSoftBody BulletDynamics
            BulletCollision LinearMath)
web_library(SQLite::SQLite3 "${FW_WEB_PREFIX}/include" sqlite3)
web_library(nlohmann_json::nlohmann_json "${FW_WEB_PREFIX}/include")
# The page has neither threads to link nor a GL library: WebGL comes with the runtime.
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(OpenGL::GL INTERFACE IMPORTED)

# The game reports failures by exception.
add_compile_options(-fexceptions)

# Where the page's standard library is older than C++20 in name only (web/compat).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-include ${CMAKE_SOURCE_DIR}/web/compat/cxx20.h
                    -Wno-deprecated-experimental-coroutine)
