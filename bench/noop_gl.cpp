// The GL calls a paint issues, each doing nothing but a store the optimiser must keep.
#include <GL/gl.h>

namespace {
volatile GLuint enumSink;
volatile GLfloat floatSink;
}  // namespace

extern "C" {

void glClear(GLbitfield mask) { enumSink = mask; }
void glBegin(GLenum mode) { enumSink = mode; }
void glEnd() { enumSink = 0; }
void glFlush() { enumSink = 0; }

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
  floatSink = red;
  floatSink = green;
  floatSink = blue;
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
  floatSink = x;
  floatSink = y;
  floatSink = z;
}

}  // extern "C"
