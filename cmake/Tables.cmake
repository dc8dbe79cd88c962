# kestrow_tables(LIBRARY)
# Adds the C++ form of this folder's .tsv tables to the library, which is content or backend.
# Tables refer to each other across the two folders, so a change in any of them checks all.
function(kestrow_tables library)
    file(GLOB tables CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/backend/tables/*.tsv"
        "${PROJECT_SOURCE_DIR}/content/*.tsv"
        "${PROJECT_SOURCE_DIR}/content/lines/*.tsv")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/Tables.cpp")
    add_custom_command(OUTPUT "${source}"
        COMMAND kestrow-tables "${PROJECT_SOURCE_DIR}" ${library} "${source}"
        DEPENDS kestrow-tables ${tables}
        COMMENT "Compiling the ${library} tables"
        VERBATIM)
    target_sources(${library} PRIVATE "${source}")
endfunction()
