# The "A_" variants of the skin-dependent units are derived from the plain units at build time
# (scripts/derive_skin_variants with appsupport/skin_variants.rules), into
# ${PROJECT_BINARY_DIR}/appsupport_skin. wf_skin_variant_files(out) lists the derived files that
# are embedded; the target appsupport_skin_variants builds them.
set(WF_SKIN_RULES ${PROJECT_SOURCE_DIR}/appsupport/skin_variants.rules)
set(WF_SKIN_DIR ${PROJECT_BINARY_DIR}/appsupport_skin)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WF_SKIN_RULES})

function(wf_skin_variant_files out_var)
  file(STRINGS ${WF_SKIN_RULES} unit_lines REGEX "^unit ")
  set(files "")
  foreach(line ${unit_lines})
    string(REGEX REPLACE "^unit +([A-Za-z0-9_]+).*" "\\1" unit "${line}")
    list(APPEND files ${WF_SKIN_DIR}/A_${unit}.pas)
    if(EXISTS ${PROJECT_SOURCE_DIR}/appsupport/${unit}.dfm)
      list(APPEND files ${WF_SKIN_DIR}/A_${unit}.dfm)
    endif()
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(wf_add_skin_variants_command)
  wf_skin_variant_files(files)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/appsupport/*.pas
       ${PROJECT_SOURCE_DIR}/appsupport/*.dfm)
  add_custom_command(
    OUTPUT ${files}
    COMMAND perl ${PROJECT_SOURCE_DIR}/scripts/derive_skin_variants ${WF_SKIN_RULES}
            ${PROJECT_SOURCE_DIR}/appsupport ${WF_SKIN_DIR}
    DEPENDS ${WF_SKIN_RULES} ${sources} ${PROJECT_SOURCE_DIR}/scripts/derive_skin_variants
    COMMENT "Deriving the skin variants of the support units"
    VERBATIM)
  add_custom_target(appsupport_skin_variants DEPENDS ${files})
endfunction()
