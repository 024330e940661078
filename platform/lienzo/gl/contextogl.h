// CContextoGL: the OpenGL 3.3 core context the 3D device draws in (EGL surfaceless when there is no display).
#pragma once
#include <string>

class CContextoGL {
public:
    // The one context of the process, made on first use. With no display
    // (tests, benchmarks, CI) it is an EGL context without a surface: Mesa's
    // surfaceless platform first, then the first EGL device (software included).
    static CContextoGL& Instancia();

    // Makes the context current on this thread; false (with Error() saying why)
    // when no OpenGL 3.3 core context can be had.
    bool Activa();
    // Leaves the context on no thread (before another library makes its own current).
    void Suelta();
    bool Valido() const { return m_bValido; }
    const std::string& Error() const { return m_sError; }
    // The renderer's name as the driver reports it ("llvmpipe ..." in software).
    const std::string& Renderer() const { return m_sRenderer; }

private:
    CContextoGL() = default;
    bool Crea();

    bool m_bIntentado = false;
    bool m_bValido = false;
    std::string m_sError;
    std::string m_sRenderer;
    void* m_pDisplay = nullptr;
    void* m_pContexto = nullptr;
};
