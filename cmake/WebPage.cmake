# The browser build's page: octile.js, octile.wasm and octile.data (the assets, preloaded) beside
# web/index.html in OCTILE_WEB_OUTPUT_DIR. A plain static folder: any web host serves it.
set(OCTILE_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder of the built page")
# The assets are preloaded at /assets, which the executable finds beside itself (at /).
target_compile_definitions(octile PRIVATE OCTILE_INSTALLED_ASSETS="assets")
set_target_properties(octile PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${OCTILE_WEB_OUTPUT_DIR}")
# Library functions that SDL and the page glue call but no port pulls in; in a response file,
# as "$" does not survive CMake and ninja on a command line.
file(WRITE "${CMAKE_BINARY_DIR}/web-library-functions.rsp"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\",\"$stringToNewUTF8\"]\n")
target_link_options(octile PRIVATE
  "@${CMAKE_BINARY_DIR}/web-library-functions.rsp"
  $<$<CONFIG:Release>:-O3>
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_octile_state,_octile_command,_octile_frame
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)

add_custom_command(OUTPUT "${OCTILE_WEB_OUTPUT_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/index.html" "${OCTILE_WEB_OUTPUT_DIR}/index.html"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/index.html")
add_custom_target(octile_page ALL DEPENDS "${OCTILE_WEB_OUTPUT_DIR}/index.html")
# A changed asset or page script links the page again (the preloaded pack is made at link time).
file(GLOB_RECURSE OCTILE_WEB_ASSETS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET octile APPEND PROPERTY LINK_DEPENDS ${OCTILE_WEB_ASSETS} "${CMAKE_SOURCE_DIR}/web/pre.js")
