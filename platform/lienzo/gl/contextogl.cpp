// CContextoGL: an OpenGL 3.3 core context on EGL without a surface, loaded through libepoxy.
#include "platform/lienzo/gl/contextogl.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <SDL.h>

#include <cstring>

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace {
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
    if (!eglBindAPI(EGL_OPENGL_API))
        return EGL_NO_CONTEXT;
    const EGLint atributosConfig[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                      EGL_RED_SIZE,        8,              EGL_GREEN_SIZE,   8,
                                      EGL_BLUE_SIZE,       8,              EGL_NONE};
    EGLConfig config = nullptr;
    EGLint n = 0;
    if (!eglChooseConfig(d, atributosConfig, &config, 1, &n) || n < 1) {
        const EGLint sinSuperficie[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        if (!eglChooseConfig(d, sinSuperficie, &config, 1, &n) || n < 1)
            config = nullptr;
    }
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

bool CContextoGL::Activa()
{
    if (!m_bIntentado) {
        m_bIntentado = true;
        m_bValido = Crea();
    }
    if (!m_bValido)
        return false;
    if (eglGetCurrentContext() != static_cast<EGLContext>(m_pContexto)) {
        // A thread has one current context: the window renderer's gives way.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext())
            SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
        return eglMakeCurrent(static_cast<EGLDisplay>(m_pDisplay), EGL_NO_SURFACE, EGL_NO_SURFACE,
                              static_cast<EGLContext>(m_pContexto)) == EGL_TRUE;
    }
    return true;
}

void CContextoGL::Suelta()
{
    if (m_bValido && eglGetCurrentContext() == static_cast<EGLContext>(m_pContexto))
        eglMakeCurrent(static_cast<EGLDisplay>(m_pDisplay), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool CContextoGL::Crea()
{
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
        if (!eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
            eglDestroyContext(d, c);
            continue;
        }
        if (epoxy_gl_version() < 33) {
            eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(d, c);
            continue;
        }
        m_pDisplay = d;
        m_pContexto = c;
        const GLubyte* r = glGetString(GL_RENDERER);
        m_sRenderer = r ? reinterpret_cast<const char*>(r) : "";
        return true;
    }
    m_sError = "no EGL display gives an OpenGL 3.3 core context without a surface";
    return false;
}
