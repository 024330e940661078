// CContextoGL: an OpenGL 3.3 core context on EGL without a surface, loaded through libepoxy.
#include "platform/lienzo/gl/contextogl.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/lienzo/gfx/escalado.h"

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace {
// Looks for the name as a whole word in EGL's space-separated list. A plain substring search would
// take EGL_KHR_image for present where just EGL_KHR_image_base is listed, so each hit must start
// the list or follow a space, and end at a space or the terminator.
bool TieneExtensionEGL(EGLDisplay d, const char* nombre)
{
    const char* lista = eglQueryString(d, EGL_EXTENSIONS);
    if (!lista)
        return false;
    const std::size_t n = std::strlen(nombre);
    for (const char* p = std::strstr(lista, nombre); p; p = std::strstr(p + 1, nombre))
        if ((p == lista || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0'))
            return true;
    return false;
}

// A 3.3 core context on an initialised display; EGL_NO_CONTEXT when refused.
EGLContext ContextoEnDisplayGL(EGLDisplay d)
{
    // The bound API is per thread and starts as OpenGL ES; without this call eglCreateContext
    // would go by ES rules and not give a desktop GL context.
    if (!eglBindAPI(EGL_OPENGL_API))
        return EGL_NO_CONTEXT;
    const EGLint atributosConfig[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                      EGL_RED_SIZE,        8,              EGL_GREEN_SIZE,   8,
                                      EGL_BLUE_SIZE,       8,              EGL_NONE};
    EGLConfig config = nullptr;
    EGLint n = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be tested as well as
    // the result. The second try asks for no colour sizes.
    if (!eglChooseConfig(d, atributosConfig, &config, 1, &n) || n < 1) {
        const EGLint sinSuperficie[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        if (!eglChooseConfig(d, sinSuperficie, &config, 1, &n) || n < 1)
            config = nullptr;
    }
    // A null config is passed on to eglCreateContext only where the display declares that it
    // accepts contexts made without one.
    if (!config && !TieneExtensionEGL(d, "EGL_KHR_no_config_context"))
        return EGL_NO_CONTEXT;
    const EGLint atributos[] = {EGL_CONTEXT_MAJOR_VERSION,
                                3,
                                EGL_CONTEXT_MINOR_VERSION,
                                3,
                                EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                EGL_NONE};
    return eglCreateContext(d, config, EGL_NO_CONTEXT, atributos);
}
}  // namespace

CContextoGL& CContextoGL::Instancia()
{
    static CContextoGL contexto;
    return contexto;
}

// The window's context has precedence: while it exists the EGL one is neither made nor made
// current, and a failure to make the window's current is returned without falling back to EGL.
bool CContextoGL::Activa()
{
    if (m_pVentanaGL) {
        if (SDL_GL_GetCurrentContext() != m_pVentanaGL &&
            SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_pVentana), m_pVentanaGL) != 0)
            return false;
        return true;
    }
    if (!m_bIntentado) {
        // Set before the attempt, so a failed Crea is remembered: later calls return false at once
        // instead of trying every display again.
        m_bIntentado = true;
        // Making the context makes it current: the window renderer's gives way first, through SDL,
        // so that SDL knows its own is no longer current and makes it current again before it
        // draws (else the renderer would draw with no context, and the window would show nothing).
        CedeContextoSDL();
        m_bValido = Crea();
    }
    if (!m_bValido)
        return false;
    // Right after a successful Crea the context is already current and this is skipped; it matters
    // on later calls, when something else has taken the thread.
    if (eglGetCurrentContext() != static_cast<EGLContext>(m_pContexto)) {
        // A thread has one current context: the window renderer's gives way.
        CedeContextoSDL();
        return eglMakeCurrent(static_cast<EGLDisplay>(m_pDisplay), EGL_NO_SURFACE, EGL_NO_SURFACE,
                              static_cast<EGLContext>(m_pContexto)) == EGL_TRUE;
    }
    return true;
}

void CContextoGL::ComprobarAparte(const std::string& programa, const std::string& argumento)
{
    // Does nothing once there is an answer, a check under way or a working context, so there is at
    // most one child process at a time.
    if (m_nDisponible >= 0 || m_nProcesoComprobacion > 0 || m_bValido || m_pVentanaGL)
        return;
    // Writable copies, because the argument array takes char* and not const char*.
    std::string p = programa, a = argumento;
    char* args[] = {p.data(), a.data(), nullptr};
    extern char** environ;
    pid_t pid = -1;
    // posix_spawn returns an error number, not -1, and does not search PATH, so `programa` must be
    // a usable path. On failure the process field stays at -1 and Disponible falls through to
    // Activa.
    if (posix_spawn(&pid, p.c_str(), nullptr, nullptr, args, environ) == 0)
        m_nProcesoComprobacion = pid;
}

// Meant for the child process: Activa really makes the context there, so a driver that crashes
// takes down the child and not the game.
int CContextoGL::RespuestaComprobacion() { return Activa() ? 0 : 1; }

bool CContextoGL::Disponible()
{
    // A context already made, or an attempt already failed, settles the question before any child
    // is waited for.
    if (m_pVentanaGL || m_bValido)
        return true;
    if (m_bIntentado)
        return false;
    if (m_nDisponible < 0 && m_nProcesoComprobacion > 0) {
        // The answer of the program asked at start; one that has not answered in 20 s is taken
        // as no 3D. One that could not be waited for leaves the question to Activa.
        const pid_t pid = m_nProcesoComprobacion;
        // Cleared before the wait so that a pid is reaped once only; after that its number may
        // belong to another process.
        m_nProcesoComprobacion = -1;
        int estado = 0;
        pid_t r = 0;
        // 2000 polls 10 ms apart make the 20 s. waitpid with WNOHANG gives 0 while the child runs,
        // its pid once it has ended and -1 on error; the last leaves m_nDisponible at -1.
        for (int espera = 0; espera < 2000; ++espera) {
            r = waitpid(pid, &estado, WNOHANG);
            if (r != 0)
                break;
            const struct timespec t{0, 10 * 1000 * 1000};
            nanosleep(&t, nullptr);
        }
        if (r == 0) {
            // SIGKILL cannot be ignored, so the blocking waitpid that follows gets its status and
            // leaves no zombie behind.
            kill(pid, SIGKILL);
            waitpid(pid, &estado, 0);
            m_nDisponible = 0;
            m_sError = "the OpenGL check did not answer within 20 s";
        } else if (r == pid) {
            // A driver that fails or dies there would have done so here: no 3D then.
            m_nDisponible = WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? 1 : 0;
            // The message carries the raw wait status, not the exit code: on Linux an exit with 1
            // reads as 256.
            if (!m_nDisponible)
                m_sError = "no OpenGL 3.3 core context (the check ended with status " + std::to_string(estado) + ")";
        }
    }
    if (m_nDisponible < 0)
        return Activa();  // asked here: the context made to answer serves the 3D scenes after
    return m_nDisponible == 1;
}

void CContextoGL::CedeContextoSDL()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext())
        SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
}

void CContextoGL::OlvidaParaPrueba()
{
    if (m_pVentanaGL)
        return;
    if (m_bValido) {
        EGLDisplay d = static_cast<EGLDisplay>(m_pDisplay);
        // EGL puts off destroying a context that is still current, so it is first taken off this
        // thread.
        if (eglGetCurrentContext() == static_cast<EGLContext>(m_pContexto))
            eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(d, static_cast<EGLContext>(m_pContexto));
        // Tells the owners of GL objects that theirs went with the context.
        ++m_nGeneracion;
    }
    m_pContexto = nullptr;
    m_pDisplay = nullptr;
    m_bValido = m_bIntentado = false;
    // A check still running is ended and reaped here; its late answer must not count for the fresh
    // state set below.
    if (m_nProcesoComprobacion > 0) {
        kill(m_nProcesoComprobacion, SIGKILL);
        waitpid(m_nProcesoComprobacion, nullptr, 0);
    }
    m_nProcesoComprobacion = -1;
    m_nDisponible = -1;
}

void CContextoGL::Suelta()
{
    if (m_pVentanaGL)
        return;  // the window's context is the only one in use
    // Only this object's own context is released; another one current through EGL is left alone.
    if (m_bValido && eglGetCurrentContext() == static_cast<EGLContext>(m_pContexto))
        eglMakeCurrent(static_cast<EGLDisplay>(m_pDisplay), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

// Tries the candidate displays in order and keeps the first that gives a current context of 3.3 or
// later. On success that context is left current on this thread; on failure m_sError is set and
// the display and context fields are untouched.
bool CContextoGL::Crea()
{
    // With EGL_NO_DISPLAY the question is about client extensions, which can be asked before any
    // display exists.
    const bool plataformas = epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_base");
    if (!plataformas) {
        m_sError = "EGL has no platform extension (EGL_EXT_platform_base)";
        return false;
    }
    // The candidate displays: the surfaceless platform, then each device.
    EGLDisplay candidatos[9] = {};
    int n = 0;
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        candidatos[n++] = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_EXT_platform_device")) {
        EGLDeviceEXT dispositivos[8];
        EGLint nd = 0;
        if (eglQueryDevicesEXT(8, dispositivos, &nd))
            for (EGLint i = 0; i < nd && n < 9; ++i)
                candidatos[n++] = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, dispositivos[i], nullptr);
    }
    for (int i = 0; i < n; ++i) {
        EGLDisplay d = candidatos[i];
        EGLint mayor = 0, menor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &mayor, &menor))
            continue;
        EGLContext c = ContextoEnDisplayGL(d);
        if (c == EGL_NO_CONTEXT)
            continue;
        // Making it current with no surfaces is the real test: a driver without surfaceless
        // support refuses here, and the next display is tried.
        if (!eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
            eglDestroyContext(d, c);
            continue;
        }
        // epoxy gives ten times the major version plus the minor, so 3.2 is 32 and is turned down.
        // It reads the current context, hence the order after eglMakeCurrent.
        if (epoxy_gl_version() < 33) {
            eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(d, c);
            continue;
        }
        m_pDisplay = d;
        m_pContexto = c;
        const GLubyte* r = glGetString(GL_RENDERER);
        // glGetString may return null, from which a std::string must not be built.
        m_sRenderer = r ? reinterpret_cast<const char*>(r) : "";
        return true;
    }
    m_sError = "no EGL display gives an OpenGL 3.3 core context without a surface";
    return false;
}

// ---- the display window's context ---------------------------------------------------------

namespace {
// The corners come from gl_VertexID alone, with no vertex buffer: 0, 1, 2 are (0,0), (1,0), (0,1)
// and 3, 4, 5 are (0,1), (1,0), (1,1). Corner (0,0) lands at clip (-1, 1), the top left, where the
// picture's first row belongs.
const char* const kVerticesVentanaGL = R"(#version 330 core
out vec2 vUV;
void main()
{
    // Two triangles over the viewport, v = 0 at the top.
    vec2 p = vec2((gl_VertexID == 1 || gl_VertexID == 4 || gl_VertexID == 5) ? 1.0 : 0.0,
                  (gl_VertexID == 2 || gl_VertexID == 3 || gl_VertexID == 5) ? 1.0 : 0.0);
    vUV = vec2(p.x, p.y);
    gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
}
)";
const char* const kFragmentosVentanaGL = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uImagen;
out vec4 fColor;
void main() { fColor = vec4(texture(uImagen, vUV).rgb, 1.0); }
)";

// Returns 0 with the compiler's log in `error`; the failed shader is already deleted, so the
// caller has nothing to free.
GLuint ShaderGL(GLenum tipo, const char* fuente, std::string& error)
{
    GLuint s = glCreateShader(tipo);
    glShaderSource(s, 1, &fuente, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

unsigned CContextoGL::Programa(const char* vertices, const char* fragmentos, std::string& error)
{
    GLuint vs = ShaderGL(GL_VERTEX_SHADER, vertices, error);
    GLuint fs = vs ? ShaderGL(GL_FRAGMENT_SHADER, fragmentos, error) : 0;
    if (!fs) {
        if (vs)
            glDeleteShader(vs);
        return 0;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // Attached shaders are only marked for deletion and live as long as the program, so deleting
    // them here leaves just one name to look after.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader program does not link";
        glDeleteProgram(id);
        return 0;
    }
    return id;
}

bool CContextoGL::UsaVentana(void* ventanaSDL)
{
    if (!ventanaSDL)
        return false;
    if (m_pVentanaGL && m_pVentana == ventanaSDL)
        return true;
    // The old window's context goes before the new window is examined, so a failure from here on
    // leaves no window context and Activa goes back to EGL. It must also precede Suelta, which
    // does nothing while a window context is set.
    DejaVentana();
    SDL_Window* v = static_cast<SDL_Window*>(ventanaSDL);
    if (!(SDL_GetWindowFlags(v) & SDL_WINDOW_OPENGL))
        return false;
    Suelta();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GLContext c = SDL_GL_CreateContext(v);
    // The attributes shape only the context made here. Left set, they would have SDL's 2D renderer
    // remake the native window for a context of its own kind when the 3D mode ends: a new window
    // placed where the old one stood at its old size (off the display after a smaller mode).
    SDL_GL_ResetAttributes();
    if (!c) {
        m_sError = std::string("window context: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(v, c) != 0 || epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(c);
        m_sError = "the window gives no OpenGL 3.3 core context";
        return false;
    }
    m_pVentana = v;
    m_pVentanaGL = c;
    // Objects made in the EGL context are not shared with this one; the new number has their
    // owners make them again.
    ++m_nGeneracion;
    // Swaps do not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    const GLubyte* r = glGetString(GL_RENDERER);
    m_sRenderer = r ? reinterpret_cast<const char*>(r) : "";
    return true;
}

void CContextoGL::DejaVentana()
{
    if (!m_pVentanaGL)
        return;
    SDL_Window* v = static_cast<SDL_Window*>(m_pVentana);
    // The names belong to this context and can be deleted only while it is current. If it cannot
    // be made current they go with the context itself, and are zeroed below either way so that the
    // next window makes its own.
    if (SDL_GL_MakeCurrent(v, m_pVentanaGL) == 0) {
        if (m_nTextura)
            glDeleteTextures(1, &m_nTextura);
        if (m_nVao)
            glDeleteVertexArrays(1, &m_nVao);
        if (m_nPrograma)
            glDeleteProgram(m_nPrograma);
    }
    m_nTextura = m_nVao = m_nPrograma = 0;
    SDL_GL_MakeCurrent(v, nullptr);
    SDL_GL_DeleteContext(m_pVentanaGL);
    m_pVentanaGL = nullptr;
    m_pVentana = nullptr;
    ++m_nGeneracion;
}

bool CContextoGL::PresentaEnVentana(const uint8_t* bits, int paso, int ancho, int alto)
{
    // `paso` is in bytes and must hold a whole row: 640 pixels need at least 2560. Activa comes
    // last, so bad arguments leave the current context as it was.
    if (!m_pVentanaGL || !bits || ancho < 1 || alto < 1 || paso < ancho * 4 || !Activa())
        return false;
    // Made at the first picture of each window context; DejaVentana zeroes the names, which brings
    // this back for the next one.
    if (!m_nPrograma) {
        m_nPrograma = Programa(kVerticesVentanaGL, kFragmentosVentanaGL, m_sError);
        if (!m_nPrograma)
            return false;
        glGenVertexArrays(1, &m_nVao);
        glGenTextures(1, &m_nTextura);
    }
    SDL_Window* v = static_cast<SDL_Window*>(m_pVentana);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(v, &w, &h);
    // The largest area of the picture's proportions, centred, as the mouse is mapped (the
    // viewport counts its rows from the bottom).
    const CRectangulo area = AreaImagenEnVentana(w, h, ancho, alto);
    const int vw = area.right - area.left, vh = area.bottom - area.top;
    // The scene is drawn in this same context and may leave its own frame buffer and tests set;
    // the scissor, for one, would cut both the clear and the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // `area` counts from the top and GL from the bottom: in a window 1080 high, an area ending at
    // row 900 starts at 180.
    glViewport(area.left, h - area.bottom, vw, vh);
    glUseProgram(m_nPrograma);
    // The array holds no attributes, but a core profile does not draw without one bound.
    glBindVertexArray(m_nVao);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_nTextura);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The row length is in pixels, so padded rows are stepped over: a `paso` of 2624 bytes gives
    // 656, of which `ancho` are read.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, paso / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ancho, alto, 0, GL_BGRA, GL_UNSIGNED_BYTE, bits);
    // Back to tightly packed rows, as this setting would skew later uploads that do not set it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The default minifying filter wants mip levels; with only level 0 uploaded the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glUniform1i(glGetUniformLocation(m_nPrograma, "uImagen"), 0);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    if (m_pPantallaPerdida && m_pPantallaPerdida())
        return false;
    SDL_GL_SwapWindow(v);
    return true;
}
