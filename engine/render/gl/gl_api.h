/*
 * Declares a table of OpenGL function pointers that is generated from a single list, so the set of
 * members is written down in one place. Each list entry gives a function's name without its gl
 * prefix, then the same name in capitals. The struct expands the list into typed pointers, load()
 * fills them through a lookup function supplied by the caller, and rendering code reaches them
 * through gl(), as in gl().Clear(...). Loading has to come before the first call, since the
 * pointers start out null. The prototypes are switched off ahead of the GLES header, which then
 * supplies the constants and pointer types without declaring the functions themselves.
 */
#pragma once
// Only the OpenGL ES 3.0 names are declared, so code written against them also
// runs on a phone; on the desktop the same calls reach a 3.3 core context.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace engine {

// Every GL entry point the renderer uses, looked up from the context at run time.
#define FW_GL_FUNCTIONS(X)                                          \
  X(ActiveTexture, ACTIVETEXTURE)                                   \
  X(AttachShader, ATTACHSHADER)                                     \
  X(BindAttribLocation, BINDATTRIBLOCATION)                         \
  X(BindBuffer, BINDBUFFER)                                         \
  X(BindFramebuffer, BINDFRAMEBUFFER)                               \
  X(BindRenderbuffer, BINDRENDERBUFFER)                             \
  X(BindTexture, BINDTEXTURE)                                       \
  X(BindVertexArray, BINDVERTEXARRAY)                               \
  X(BlendFuncSeparate, BLENDFUNCSEPARATE)                           \
  X(BlitFramebuffer, BLITFRAMEBUFFER)                               \
  X(BufferData, BUFFERDATA)                                         \
  X(BufferSubData, BUFFERSUBDATA)                                   \
  X(CheckFramebufferStatus, CHECKFRAMEBUFFERSTATUS)                 \
  X(Clear, CLEAR)                                                   \
  X(ClearColor, CLEARCOLOR)                                         \
  X(ClearDepthf, CLEARDEPTHF)                                       \
  X(ColorMask, COLORMASK)                                           \
  X(CompileShader, COMPILESHADER)                                   \
  X(CreateProgram, CREATEPROGRAM)                                   \
  X(CreateShader, CREATESHADER)                                     \
  X(CullFace, CULLFACE)                                             \
  X(DeleteBuffers, DELETEBUFFERS)                                   \
  X(DeleteFramebuffers, DELETEFRAMEBUFFERS)                         \
  X(DeleteProgram, DELETEPROGRAM)                                   \
  X(DeleteRenderbuffers, DELETERENDERBUFFERS)                       \
  X(DeleteShader, DELETESHADER)                                     \
  X(DeleteTextures, DELETETEXTURES)                                 \
  X(DeleteVertexArrays, DELETEVERTEXARRAYS)                         \
  X(DepthFunc, DEPTHFUNC)                                           \
  X(DepthMask, DEPTHMASK)                                           \
  X(DetachShader, DETACHSHADER)                                     \
  X(Disable, DISABLE)                                               \
  X(DrawArrays, DRAWARRAYS)                                         \
  X(DrawBuffers, DRAWBUFFERS)                                       \
  X(DrawElements, DRAWELEMENTS)                                     \
  X(DrawElementsInstanced, DRAWELEMENTSINSTANCED)                   \
  X(Enable, ENABLE)                                                 \
  X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY)               \
  X(Finish, FINISH)                                                 \
  X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER)               \
  X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D)                     \
  X(FrontFace, FRONTFACE)                                           \
  X(GenBuffers, GENBUFFERS)                                         \
  X(GenFramebuffers, GENFRAMEBUFFERS)                               \
  X(GenRenderbuffers, GENRENDERBUFFERS)                             \
  X(GenTextures, GENTEXTURES)                                       \
  X(GenVertexArrays, GENVERTEXARRAYS)                               \
  X(GenerateMipmap, GENERATEMIPMAP)                                 \
  X(GetError, GETERROR)                                             \
  X(GetIntegerv, GETINTEGERV)                                       \
  X(GetProgramInfoLog, GETPROGRAMINFOLOG)                           \
  X(GetProgramiv, GETPROGRAMIV)                                     \
  X(GetShaderInfoLog, GETSHADERINFOLOG)                             \
  X(GetShaderiv, GETSHADERIV)                                       \
  X(GetString, GETSTRING)                                           \
  X(GetUniformLocation, GETUNIFORMLOCATION)                         \
  X(LinkProgram, LINKPROGRAM)                                       \
  X(PixelStorei, PIXELSTOREI)                                       \
  X(PolygonOffset, POLYGONOFFSET)                                   \
  X(ReadBuffer, READBUFFER)                                         \
  X(ReadPixels, READPIXELS)                                         \
  X(RenderbufferStorage, RENDERBUFFERSTORAGE)                       \
  X(Scissor, SCISSOR)                                               \
  X(ShaderSource, SHADERSOURCE)                                     \
  X(TexImage2D, TEXIMAGE2D)                                         \
  X(TexParameteri, TEXPARAMETERI)                                   \
  X(TexSubImage2D, TEXSUBIMAGE2D)                                   \
  X(Uniform1f, UNIFORM1F)                                           \
  X(Uniform1i, UNIFORM1I)                                           \
  X(Uniform1fv, UNIFORM1FV)                                         \
  X(Uniform3fv, UNIFORM3FV)                                         \
  X(Uniform2f, UNIFORM2F)                                           \
  X(Uniform3f, UNIFORM3F)                                           \
  X(Uniform4f, UNIFORM4F)                                           \
  X(Uniform4fv, UNIFORM4FV)                                         \
  X(RenderbufferStorageMultisample, RENDERBUFFERSTORAGEMULTISAMPLE) \
  X(UniformMatrix4fv, UNIFORMMATRIX4FV)                             \
  X(UseProgram, USEPROGRAM)                                         \
  X(VertexAttribDivisor, VERTEXATTRIBDIVISOR)                       \
  X(VertexAttribPointer, VERTEXATTRIBPOINTER)                       \
  X(Viewport, VIEWPORT)

// The table of entry points, one member for each line of the list above. To use another GL
// function, add its line there and the member follows; a function that the GLES 3.0 header does
// not know has no pointer type, so its line fails to compile here instead of failing on a phone. A
// null member means that the function has not been loaded, and calling through it is undefined
// behaviour. Code that may run without a loaded context has to test a member first, as the
// FrameTarget destructor does with DeleteFramebuffers.
struct GlApi {
// Turns one list entry into one member: X(Clear, CLEAR) becomes PFNGLCLEARPROC Clear = nullptr; so
// the member carries the exact signature of glClear and wrong arguments are caught by the
// compiler. The capitals are a separate argument because the preprocessor can paste names together
// but cannot change their case. The semicolon belongs to this macro, which is why the list has
// none between its entries.
#define FW_GL_MEMBER(name, upper) PFNGL##upper##PROC name = nullptr;
  // Expands to all the member declarations, in list order. The helper macro is needed only for
  // this line and is undefined after it, while the list macro stays defined, so a source file that
  // includes this header can expand it again with a macro of its own, for example to visit every
  // entry by name.
  FW_GL_FUNCTIONS(FW_GL_MEMBER)
#undef FW_GL_MEMBER
  // Fills every entry from the context's lookup; false (and *missing set) if one is absent.
  bool load(void* (*lookup)(const char*), const char** missing);
};

// The process has one GL context at a time; its functions live here.
GlApi& gl();

}  // namespace engine
