# The browser build's page: fifthwheel.html (web/page.html), its .js, its .wasm
# and the data package (the game's data folder and its font).
set_target_properties(fifthwheel PROPERTIES SUFFIX ".html")
set(FW_PAGE ${CMAKE_SOURCE_DIR}/web/page.html)
set(FW_PAGE_SCRIPT ${CMAKE_SOURCE_DIR}/web/page.js)
set(FW_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
target_link_options(fifthwheel PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sMIN_WEBGL_VERSION=2
  -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_fw_probe
  -sEXPORTED_RUNTIME_METHODS=ccall
  # What SDL's sound calls from its JavaScript (a file: the names start with "$").
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_calls.json
  "SHELL:--shell-file ${FW_PAGE}"
  "SHELL:--pre-js ${FW_PAGE_SCRIPT}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes/data@/data"
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${FW_FONT}@${FW_FONT}")
set_property(TARGET fifthwheel APPEND PROPERTY LINK_DEPENDS ${FW_PAGE} ${FW_PAGE_SCRIPT})
file(GLOB FW_PAGE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/data/*)
set_property(TARGET fifthwheel APPEND PROPERTY LINK_DEPENDS ${FW_PAGE_DATA})
