# Joins the motion files in FOLDER into one text, in the source file OUTPUT.
file(GLOB files "${FOLDER}/*.motions")
foreach(file ${files})
    file(READ "${file}" part)
    string(APPEND text "${part}")
endforeach()
file(WRITE "${OUTPUT}" "namespace People\n{\nextern const char* const kMotionsText = R\"text(${text})text\";\n}\n")
