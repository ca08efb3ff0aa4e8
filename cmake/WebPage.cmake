# The browser build's page: octile.js, octile.wasm and octile.data (the assets, preloaded) beside
# web/index.html in OCTILE_WEB_OUTPUT_DIR. A plain static folder: any web host serves it.
set(OCTILE_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder of the built page")
# The assets, written smaller for the download (scripts/web/pack_assets.sh), are preloaded at
# /assets, which the executable finds beside itself (at /).
file(GLOB_RECURSE OCTILE_WEB_ASSETS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set(OCTILE_WEB_PACKED_ASSETS "${CMAKE_BINARY_DIR}/page-assets")
add_custom_command(OUTPUT "${OCTILE_WEB_PACKED_ASSETS}.stamp"
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/web/pack_assets.sh" "${CMAKE_SOURCE_DIR}/assets" "${OCTILE_WEB_PACKED_ASSETS}"
  COMMAND ${CMAKE_COMMAND} -E touch "${OCTILE_WEB_PACKED_ASSETS}.stamp"
  DEPENDS ${OCTILE_WEB_ASSETS} "${CMAKE_SOURCE_DIR}/scripts/web/pack_assets.sh"
  COMMENT "Packing the page's assets")
add_custom_target(octile_page_assets DEPENDS "${OCTILE_WEB_PACKED_ASSETS}.stamp")
add_dependencies(octile octile_page_assets)
target_compile_definitions(octile PRIVATE OCTILE_INSTALLED_ASSETS="assets")
set_target_properties(octile PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${OCTILE_WEB_OUTPUT_DIR}")
# Library functions that SDL and the page glue call but no port pulls in; in a response file,
# as "$" does not survive CMake and ninja on a command line.
file(WRITE "${CMAKE_BINARY_DIR}/web-library-functions.rsp"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\",\"$stringToNewUTF8\"]\n")
target_link_options(octile PRIVATE
  "@${CMAKE_BINARY_DIR}/web-library-functions.rsp"
  $<$<CONFIG:Release>:-Oz>
  "SHELL:--preload-file ${OCTILE_WEB_PACKED_ASSETS}@/assets"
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
set_property(TARGET octile APPEND PROPERTY LINK_DEPENDS "${OCTILE_WEB_PACKED_ASSETS}.stamp" "${CMAKE_SOURCE_DIR}/web/pre.js")
