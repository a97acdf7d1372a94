# The programs look for their assets beside themselves, and check at the start that all are there.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/*.json assets/*.svg assets/*.wav)
list(JOIN assets "\",\n    \"" quoted_assets)
configure_file(src/app/asset_list.hpp.in generated/asset_list.hpp @ONLY)
