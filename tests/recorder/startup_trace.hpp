#pragma once
// What GLREC_TRACE=1 writes (recorder::describe, one call a line) as a program starts up: from
// glutInit to the main loop, the window asked for at 800 x 800.

#include <string>

namespace recorder {

// `glutInit` is that call's whole line, as "glutInit 1 [vemra2] null".
inline std::string startupTrace(const std::string& glutInit, const std::string& title) {
  return glutInit + "\n" + "glutCreateWindow \"" + title + "\"\n" +
         "glutReshapeWindow 800 800\n"
         "glutGetWindow\n"
         "glutDisplayFunc\n"
         "glutMainLoop\n";
}

}  // namespace recorder
