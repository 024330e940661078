// CGFX3DDevice: capabilities, frame buffer, states as shader uniforms, texture upload and read-back.
#include "platform/lienzo/gl/dispositivo3d.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/contextogl.h"

namespace {
const CGFX3DDevice::SModo kModosDispositivo3D[] = {
    {640, 480, 16}, {640, 480, 32}, {800, 600, 16}, {800, 600, 32}, {1024, 768, 16}, {1024, 768, 32},
};

const char* const kVerticesDispositivo3D = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uMVP;
uniform mat4 uMV;
uniform mat4 uMundo;
out vec3 vNormal;
out vec2 vUV;
out vec3 vOjo;
void main()
{
    gl_Position = uMVP * vec4(aPos, 1.0);
    vNormal = mat3(uMundo) * aNormal;
    vUV = aUV;
    vOjo = (uMV * vec4(aPos, 1.0)).xyz;
}
)";

// Compiled after a line defining ALFA_TEST as 0 or 1.
const char* const kFragmentosDispositivo3D = R"(
in vec3 vNormal;
in vec2 vUV;
in vec3 vOjo;
uniform sampler2D uTex;
uniform int uModoTex;        // 0 none, 1 colour, 2 coverage (alpha from red)
uniform vec4 uColor;
uniform bool uLuz;
uniform vec3 uDirLuz;
uniform vec3 uColorLuz;
uniform vec3 uAmbiente;
uniform vec3 uEmisivo;
uniform bool uAlfaTest;
uniform float uAlfaRef;
uniform bool uNiebla;
uniform float uNieblaIni;
uniform float uNieblaFin;
uniform vec3 uNieblaColor;
out vec4 fColor;
void main()
{
    vec4 c = uColor;
    if (uModoTex == 1)
        c *= texture(uTex, vUV);
    else if (uModoTex == 2)
        c.a *= texture(uTex, vUV).r;
#if ALFA_TEST
    if (uAlfaTest && c.a < uAlfaRef)
        discard;
#endif
    if (uLuz) {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -normalize(uDirLuz)), 0.0);
        c.rgb *= clamp(uAmbiente + d * uColorLuz, 0.0, 1.0);
        c.rgb = clamp(c.rgb + uEmisivo, 0.0, 1.0);
    }
    if (uNiebla) {
        float f = clamp((uNieblaFin - length(vOjo)) / max(uNieblaFin - uNieblaIni, 0.001), 0.0, 1.0);
        c.rgb = mix(uNieblaColor, c.rgb, f);
    }
    fColor = c;
}
)";

const char* const kNombresUniformes3D[] = {
    "uMVP", "uMV", "uMundo", "uTex", "uModoTex", "uColor", "uLuz", "uDirLuz", "uColorLuz",
    "uAmbiente", "uEmisivo", "uAlfaTest", "uAlfaRef", "uNiebla", "uNieblaIni", "uNieblaFin", "uNieblaColor"};

GLuint CompilaShader3D(GLenum tipo, const char* fuente, std::string& error)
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

// A matrix as GL takes it: the row-vector matrix's memory read by columns is the column-vector matrix.
void SubeMatriz3D(GLint lugar, const C3DMatrix& m) { glUniformMatrix4fv(lugar, 1, GL_FALSE, &m.e[0][0]); }

float CanalDispositivo3D(uint32_t argb, int desplazamiento) { return ((argb >> desplazamiento) & 0xFF) / 255.0f; }
}  // namespace

int CGFX3DDevice::NumModos() { return static_cast<int>(std::size(kModosDispositivo3D)); }

CGFX3DDevice::SModo CGFX3DDevice::GetModo(int i)
{
    if (i < 0 || i >= NumModos())
        return {0, 0, 0};
    return kModosDispositivo3D[i];
}

bool CGFX3DDevice::ValidMode(int ancho, int alto, int bits)
{
    for (const SModo& m : kModosDispositivo3D)
        if (m.nAncho == ancho && m.nAlto == alto && m.nBits == bits)
            return true;
    return false;
}

CGFX3DDevice* gDeviceActual = nullptr;

bool CGFX3DDevice::CambiaModo(int ancho, int alto, int bits)
{
    if (!ValidMode(ancho, alto, bits))
        return false;
    if (Creado() && ancho == m_nAncho && alto == m_nAlto)
        return true;
    const bool actual = gDeviceActual == this;
    const SEstados3D estados = m_Estados;
    const C3DPoint ojo = m_vOjo, objetivo = m_vObjetivo;
    if (!Create(ancho, alto))
        return false;
    m_Estados = estados;
    SetView(ojo, objetivo);
    if (actual)
        gDeviceActual = this;
    return true;
}

CGFX3DDevice::~CGFX3DDevice()
{
    Destroy();
    if (gDeviceActual == this)
        gDeviceActual = nullptr;
}

void CGFX3DDevice::PonActual() { gDeviceActual = this; }

bool CGFX3DDevice::Listo() const
{
    if (!Creado())
        return false;
    CContextoGL& ctx = CContextoGL::Instancia();
    if (!ctx.Activa())
        return false;
    return ctx.Generacion() == m_nGeneracion || const_cast<CGFX3DDevice*>(this)->Recrea();
}

bool CGFX3DDevice::Recrea()
{
    const int ancho = m_nAncho, alto = m_nAlto;
    const SEstados3D estados = m_Estados;
    const C3DPoint ojo = m_vOjo, objetivo = m_vObjetivo;
    const bool actual = gDeviceActual == this;
    // The old context's objects went with it.
    m_mTexturas.clear();
    m_mMapas.clear();
    m_nFbo = m_nColor = m_nProfundidad = m_nPrograma = m_nProgramaAlfa = m_nVao = m_nVbo = m_nEbo = m_nTexTexto = 0;
    const bool ok = Create(ancho, alto);
    m_Estados = estados;
    SetView(ojo, objetivo);
    if (actual && ok)
        gDeviceActual = this;
    return ok;
}

bool CGFX3DDevice::Create(int ancho, int alto)
{
    Destroy();
    if (ancho < 1 || alto < 1 || ancho > 4096 || alto > 4096) {
        m_sError = "size refused";
        return false;
    }
    CContextoGL& ctx = CContextoGL::Instancia();
    if (!ctx.Activa()) {
        m_sError = ctx.Error();
        return false;
    }
    m_nGeneracion = ctx.Generacion();
    if (!IniciaRecursos())
        return false;
    glGenFramebuffers(1, &m_nFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glGenRenderbuffers(1, &m_nColor);
    glBindRenderbuffer(GL_RENDERBUFFER, m_nColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, ancho, alto);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_nColor);
    glGenRenderbuffers(1, &m_nProfundidad);
    glBindRenderbuffer(GL_RENDERBUFFER, m_nProfundidad);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, ancho, alto);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_nProfundidad);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        m_sError = "frame buffer incomplete";
        Destroy();
        return false;
    }
    m_nAncho = ancho;
    m_nAlto = alto;
    if (!gDeviceActual)
        gDeviceActual = this;
    glViewport(0, 0, ancho, alto);
    SetView(m_vOjo, m_vObjetivo);
    return true;
}

bool CGFX3DDevice::IniciaRecursos()
{
    if (m_nPrograma)
        return true;
    // Two programs: one that never discards (the rasterizer may then test depth
    // before shading) and one with the alpha test.
    const auto programa = [this](bool alfa, int* uniformes) -> GLuint {
        const std::string fuente = std::string("#version 330 core\n#define ALFA_TEST ") + (alfa ? "1" : "0") + "\n" +
                                   kFragmentosDispositivo3D;
        GLuint vs = CompilaShader3D(GL_VERTEX_SHADER, kVerticesDispositivo3D, m_sError);
        GLuint fs = vs ? CompilaShader3D(GL_FRAGMENT_SHADER, fuente.c_str(), m_sError) : 0;
        if (!vs || !fs) {
            if (vs)
                glDeleteShader(vs);
            return 0;
        }
        GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            m_sError = "shader program does not link";
            glDeleteProgram(p);
            return 0;
        }
        for (int i = 0; i < kUNumUniformes; ++i)
            uniformes[i] = glGetUniformLocation(p, kNombresUniformes3D[i]);
        return p;
    };
    m_nPrograma = programa(false, m_aUniformesBase);
    m_nProgramaAlfa = m_nPrograma ? programa(true, m_aUniformesAlfa) : 0;
    if (!m_nProgramaAlfa) {
        if (m_nPrograma)
            glDeleteProgram(m_nPrograma);
        m_nPrograma = 0;
        return false;
    }
    m_aUniformes = m_aUniformesBase;
    glGenVertexArrays(1, &m_nVao);
    glBindVertexArray(m_nVao);
    glGenBuffers(1, &m_nVbo);
    glGenBuffers(1, &m_nEbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_nEbo);
    const GLsizei paso = sizeof(SVertice3D);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, paso, reinterpret_cast<void*>(offsetof(SVertice3D, x)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, paso, reinterpret_cast<void*>(offsetof(SVertice3D, nx)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, paso, reinterpret_cast<void*>(offsetof(SVertice3D, u)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glGenTextures(1, &m_nTexTexto);
    return true;
}

void CGFX3DDevice::Destroy()
{
    if (!m_nFbo && !m_nPrograma)
        return;
    // Objects of a context that is gone are only forgotten.
    CContextoGL& ctx = CContextoGL::Instancia();
    if (ctx.Generacion() == m_nGeneracion && ctx.Activa()) {
        OlvidaMapas();
        for (auto& [t, gl] : m_mTexturas)
            glDeleteTextures(1, &gl.nId);
        if (m_nTexTexto)
            glDeleteTextures(1, &m_nTexTexto);
        if (m_nFbo)
            glDeleteFramebuffers(1, &m_nFbo);
        if (m_nColor)
            glDeleteRenderbuffers(1, &m_nColor);
        if (m_nProfundidad)
            glDeleteRenderbuffers(1, &m_nProfundidad);
        if (m_nVbo)
            glDeleteBuffers(1, &m_nVbo);
        if (m_nEbo)
            glDeleteBuffers(1, &m_nEbo);
        if (m_nVao)
            glDeleteVertexArrays(1, &m_nVao);
        if (m_nPrograma)
            glDeleteProgram(m_nPrograma);
        if (m_nProgramaAlfa)
            glDeleteProgram(m_nProgramaAlfa);
    }
    m_mTexturas.clear();
    m_mMapas.clear();
    if (gDeviceActual == this)
        gDeviceActual = nullptr;
    m_nFbo = m_nColor = m_nProfundidad = m_nPrograma = m_nProgramaAlfa = m_nVao = m_nVbo = m_nEbo = m_nTexTexto = 0;
    m_nAncho = m_nAlto = 0;
}

// ---- states -----------------------------------------------------------------------------

void CGFX3DDevice::SetEstado(int estado, bool valor)
{
    SEstados3D& e = m_Estados;
    switch (estado) {
    case kEstPerspectiva: e.bPerspectiva = valor; break;
    case kEstRecorte: e.bRecorte = valor; break;
    case kEstProfundidad: e.bProfundidad = valor; break;
    case kEstEscribeProfundidad: e.bEscribeProfundidad = valor; break;
    case kEstTranslucido: e.bTranslucido = valor; break;
    case kEstTransparente: e.bTransparente = valor; break;
    case kEstNiebla: e.bNiebla = valor; break;
    case kEstIluminacion: e.bIluminacion = valor; break;
    case kEstCaras: e.bCaras = valor; break;
    default: break;
    }
}

bool CGFX3DDevice::GetEstado(int estado) const
{
    const SEstados3D& e = m_Estados;
    switch (estado) {
    case kEstPerspectiva: return e.bPerspectiva;
    case kEstRecorte: return e.bRecorte;
    case kEstProfundidad: return e.bProfundidad;
    case kEstEscribeProfundidad: return e.bEscribeProfundidad;
    case kEstTranslucido: return e.bTranslucido;
    case kEstTransparente: return e.bTransparente;
    case kEstNiebla: return e.bNiebla;
    case kEstIluminacion: return e.bIluminacion;
    case kEstCaras: return e.bCaras;
    default: return false;
    }
}

void CGFX3DDevice::SetNiebla(bool activa, float inicio, float fin, const SColor3D& color)
{
    const auto limita = [](float v) { return v < 7.0f ? 7.0f : (v > 250.0f ? 250.0f : v); };
    m_Estados.bNiebla = activa;
    m_Estados.fNieblaInicio = limita(inicio);
    m_Estados.fNieblaFin = limita(fin);
    if (m_Estados.fNieblaFin < m_Estados.fNieblaInicio)
        std::swap(m_Estados.fNieblaInicio, m_Estados.fNieblaFin);
    m_Estados.nieblaColor = color;
}

void CGFX3DDevice::SetLuz(int handle, const C3DPoint& direccion, const SColor3D& color, bool encendida)
{
    m_Estados.luz.nHandle = handle;
    m_Estados.luz.vDireccion = direccion;
    m_Estados.luz.color = color;
    m_Estados.luz.bEncendida = encendida;
}

void CGFX3DDevice::TablaGamma(int brillo, uint8_t tabla[256])
{
    brillo = brillo < -100 ? -100 : (brillo > 100 ? 100 : brillo);
    // Brightness 100 is a gamma of 2 (lighter), -100 one of 0.5 (darker).
    const double gamma = std::pow(2.0, brillo / 100.0);
    for (int i = 0; i < 256; ++i)
        tabla[i] = static_cast<uint8_t>(std::lround(255.0 * std::pow(i / 255.0, 1.0 / gamma)));
}

// ---- view -------------------------------------------------------------------------------

void CGFX3DDevice::SetView(const C3DPoint& ojo, const C3DPoint& objetivo)
{
    m_vOjo = ojo;
    m_vObjetivo = objetivo;
    C3DPoint f = objetivo - ojo;
    float lf = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    f = lf > 1e-6f ? f / lf : C3DPoint(0, 1, 0);
    C3DPoint arriba(0, 0, 1);
    if (std::fabs(f.z) > 0.999f)
        arriba = C3DPoint(0, 1, 0);
    C3DPoint s(f.y * arriba.z - f.z * arriba.y, f.z * arriba.x - f.x * arriba.z, f.x * arriba.y - f.y * arriba.x);
    const float ls = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    s = s / ls;
    const C3DPoint u(s.y * f.z - s.z * f.y, s.z * f.x - s.x * f.z, s.x * f.y - s.y * f.x);
    C3DMatrix& m = m_mVista;
    m.Identidad();
    const float sv[3] = {s.x, s.y, s.z}, uv[3] = {u.x, u.y, u.z}, fv[3] = {f.x, f.y, f.z};
    for (int i = 0; i < 3; ++i) {
        m.e[i][0] = sv[i];
        m.e[i][1] = uv[i];
        m.e[i][2] = -fv[i];
        m.e[i][3] = 0.0f;
    }
    m.e[3][0] = -(s.x * ojo.x + s.y * ojo.y + s.z * ojo.z);
    m.e[3][1] = -(u.x * ojo.x + u.y * ojo.y + u.z * ojo.z);
    m.e[3][2] = f.x * ojo.x + f.y * ojo.y + f.z * ojo.z;
    m.e[3][3] = 1.0f;
}

void CGFX3DDevice::SetCamera(const CGFX3DCamera& camara)
{
    m_Estados.fCampo = camara.CampoVision();
    SetView(camara.m_vOjo, camara.m_vObjetivo);
}

C3DMatrix CGFX3DDevice::Proyeccion() const
{
    C3DMatrix p;
    const float n = m_Estados.fCerca > 0.001f ? m_Estados.fCerca : 0.001f;
    const float l = m_Estados.fLejos > n ? m_Estados.fLejos : n + 1.0f;
    const float aspecto = m_nAlto > 0 ? static_cast<float>(m_nAncho) / m_nAlto : 1.0f;
    for (auto& fila : p.e)
        for (float& v : fila)
            v = 0.0f;
    if (m_Estados.bPerspectiva) {
        const float f = 1.0f / std::tan(m_Estados.fCampo * 0.5f);
        p.e[0][0] = f / aspecto;
        p.e[1][1] = f;
        p.e[2][2] = (n + l) / (n - l);
        p.e[2][3] = -1.0f;
        p.e[3][2] = 2.0f * n * l / (n - l);
    } else {
        // Parallel: the view is as many metres tall as the field's tangent at 10 metres.
        const float alto = 10.0f * std::tan(m_Estados.fCampo * 0.5f);
        p.e[0][0] = 1.0f / (alto * aspecto);
        p.e[1][1] = 1.0f / alto;
        p.e[2][2] = -2.0f / (l - n);
        p.e[3][2] = -(l + n) / (l - n);
        p.e[3][3] = 1.0f;
    }
    return p;
}

// ---- textures ---------------------------------------------------------------------------

const CGFX3DDevice::STexturaGL* CGFX3DDevice::Sube(CGFX3DTexture* textura)
{
    if (!textura || textura->IsEmpty() || textura->Width() < 1 || textura->Height() < 1 ||
        textura->Pixeles().size() != static_cast<std::size_t>(textura->Width()) * textura->Height())
        return nullptr;
    STexturaGL& t = m_mTexturas[textura];
    const void* datos = textura->Pixeles().data();
    if (t.nId && t.nAncho == textura->Width() && t.nAlto == textura->Height() && t.pDatos == datos &&
        t.nVersion == textura->Version())
        return &t;
    if (!t.nId)
        glGenTextures(1, &t.nId);
    t.nAncho = textura->Width();
    t.nAlto = textura->Height();
    t.pDatos = datos;
    t.nVersion = textura->Version();
    t.bAlfa = t.bMezcla = false;
    for (uint32_t p : textura->Pixeles()) {
        const uint32_t a = p >> 24;
        t.bAlfa |= a != 255;
        t.bMezcla |= a != 0 && a != 255;
    }
    glBindTexture(GL_TEXTURE_2D, t.nId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // 0xAARRGGBB words are B, G, R, A bytes in memory on a little-endian machine.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.nAncho, t.nAlto, 0, GL_BGRA, GL_UNSIGNED_BYTE, datos);
    glGenerateMipmap(GL_TEXTURE_2D);
    return &t;
}

void CGFX3DDevice::OlvidaTextura(const CGFX3DTexture* textura)
{
    if (m_pTexturaActual == textura)
        m_pTexturaActual = nullptr;
    auto it = m_mTexturas.find(textura);
    if (it == m_mTexturas.end())
        return;
    if (CContextoGL::Instancia().Generacion() == m_nGeneracion && CContextoGL::Instancia().Activa())
        glDeleteTextures(1, &it->second.nId);
    m_mTexturas.erase(it);
}

// ---- drawing ----------------------------------------------------------------------------

void CGFX3DDevice::Clear(uint32_t argb)
{
    if (!Listo())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glViewport(0, 0, m_nAncho, m_nAlto);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(CanalDispositivo3D(argb, 16), CanalDispositivo3D(argb, 8), CanalDispositivo3D(argb, 0),
                 CanalDispositivo3D(argb, 24));
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void CGFX3DDevice::AplicaEstados(const C3DMatrix& mundo, const STexturaGL* tex, bool enPixeles)
{
    const SEstados3D& e = m_Estados;
    const bool alfa = !enPixeles && e.bTransparente;
    m_aUniformes = alfa ? m_aUniformesAlfa : m_aUniformesBase;
    const GLint* u = m_aUniformes;
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glViewport(0, 0, m_nAncho, m_nAlto);
    glUseProgram(alfa ? m_nProgramaAlfa : m_nPrograma);
    glBindVertexArray(m_nVao);
    if (enPixeles) {
        // Pixels, origin top left: x' = 2x/w - 1, y' = 1 - 2y/h.
        C3DMatrix p;
        p.e[0][0] = 2.0f / m_nAncho;
        p.e[1][1] = -2.0f / m_nAlto;
        p.e[3][0] = -1.0f;
        p.e[3][1] = 1.0f;
        SubeMatriz3D(u[kUMVP], p);
        SubeMatriz3D(u[kUMV], C3DMatrix());
        SubeMatriz3D(u[kUMundo], C3DMatrix());
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1i(u[kULuz], 0);
        glUniform1i(u[kUNiebla], 0);
        glUniform1i(u[kUAlfaTest], 0);
    } else {
        const C3DMatrix mv = mundo * m_mVista;
        SubeMatriz3D(u[kUMVP], mv * Proyeccion());
        SubeMatriz3D(u[kUMV], mv);
        SubeMatriz3D(u[kUMundo], mundo);
        if (e.bProfundidad)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(e.bEscribeProfundidad ? GL_TRUE : GL_FALSE);
        if (e.bCaras) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else {
            glDisable(GL_CULL_FACE);
        }
        if (e.bTranslucido) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glUniform1i(u[kULuz], e.bIluminacion && e.luz.bEncendida);
        glUniform3f(u[kUDirLuz], e.luz.vDireccion.x, e.luz.vDireccion.y, e.luz.vDireccion.z);
        glUniform3f(u[kUColorLuz], e.luz.color.r * e.material.difuso.r, e.luz.color.g * e.material.difuso.g,
                    e.luz.color.b * e.material.difuso.b);
        glUniform3f(u[kUAmbiente], e.ambiente.r * e.material.ambiente.r, e.ambiente.g * e.material.ambiente.g,
                    e.ambiente.b * e.material.ambiente.b);
        glUniform3f(u[kUEmisivo], e.material.emisivo.r, e.material.emisivo.g, e.material.emisivo.b);
        glUniform1i(u[kUAlfaTest], e.bTransparente);
        glUniform1f(u[kUAlfaRef], e.fReferenciaAlfa);
        glUniform1i(u[kUNiebla], e.bNiebla);
        glUniform1f(u[kUNieblaIni], e.fNieblaInicio);
        glUniform1f(u[kUNieblaFin], e.fNieblaFin);
        glUniform3f(u[kUNieblaColor], e.nieblaColor.r, e.nieblaColor.g, e.nieblaColor.b);
    }
    glDisable(GL_STENCIL_TEST);
    glUniform4f(u[kUColor], 1.0f, 1.0f, 1.0f, e.material.fAlfa);
    glUniform1i(u[kUTex], 0);
    glActiveTexture(GL_TEXTURE0);
    if (tex) {
        glBindTexture(GL_TEXTURE_2D, tex->nId);
        GLint minimo = GL_LINEAR, maximo = GL_LINEAR;
        switch (e.nFiltro) {
        case kFiltroPunto: minimo = maximo = GL_NEAREST; break;
        case kFiltroBilineal: break;
        case kFiltroMipmap: minimo = GL_LINEAR_MIPMAP_NEAREST; break;
        default: minimo = GL_LINEAR_MIPMAP_LINEAR; break;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minimo);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, maximo);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glUniform1i(u[kUModoTex], 1);
    } else {
        glUniform1i(u[kUModoTex], 0);
        // No texture: the material's diffuse colour.
        glUniform4f(u[kUColor], e.material.difuso.r, e.material.difuso.g, e.material.difuso.b, e.material.fAlfa);
    }
}

void CGFX3DDevice::Envia(const SVertice3D* v, int nv, const uint32_t* indices, int ni, unsigned modo)
{
    if (nv <= 0 || !v)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(nv) * sizeof(SVertice3D), v, GL_STREAM_DRAW);
    if (indices && ni > 0) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ni) * sizeof(uint32_t), indices, GL_STREAM_DRAW);
        glDrawElements(modo, ni, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(modo, 0, nv);
    }
}

void CGFX3DDevice::DrawTriangulos(const SVertice3D* v, int nv, const uint32_t* indices, int ni,
                                  CGFX3DTexture* textura, const C3DMatrix& mundo)
{
    if (!Listo() || nv <= 0)
        return;
    // Indices beyond the vertices are not sent.
    if (indices)
        for (int i = 0; i < ni; ++i)
            if (indices[i] >= static_cast<uint32_t>(nv))
                return;
    AplicaEstados(mundo, Sube(textura), false);
    Envia(v, nv, indices, ni);
}

// ---- read-back --------------------------------------------------------------------------

void CGFX3DDevice::LeePixeles(std::vector<uint32_t>& argb) const
{
    argb.assign(static_cast<std::size_t>(m_nAncho) * m_nAlto, 0);
    if (!Listo())
        return;
    std::vector<uint32_t> filas(argb.size());
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_nAncho, m_nAlto, GL_BGRA, GL_UNSIGNED_BYTE, filas.data());
    uint8_t tabla[256];
    TablaGamma(m_Estados.nBrillo, tabla);
    // The cinema mode's bands: an eighth of the height above and below.
    const int banda = m_Estados.bModoCine ? m_nAlto / 8 : 0;
    for (int y = 0; y < m_nAlto; ++y) {
        const uint32_t* origen = &filas[static_cast<std::size_t>(m_nAlto - 1 - y) * m_nAncho];
        uint32_t* destino = &argb[static_cast<std::size_t>(y) * m_nAncho];
        const bool negra = y < banda || y >= m_nAlto - banda;
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t p = origen[x];
            if (negra) {
                destino[x] = 0xFF000000u;
                continue;
            }
            destino[x] = (p & 0xFF000000u) | (uint32_t(tabla[(p >> 16) & 0xFF]) << 16) |
                         (uint32_t(tabla[(p >> 8) & 0xFF]) << 8) | tabla[p & 0xFF];
        }
    }
}

void CGFX3DDevice::Finish() const
{
    if (Listo())
        glFinish();
}

uint32_t CGFX3DDevice::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto)
        return 0;
    std::vector<uint32_t> p;
    LeePixeles(p);
    return p[static_cast<std::size_t>(y) * m_nAncho + x];
}
