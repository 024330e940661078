// CGFX3DDevice: capabilities, frame buffer, states as shader uniforms, texture upload and read-back.
#include "platform/lienzo/gl/dispositivo3d.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/contextogl.h"

namespace {
// Only these six combinations pass ValidMode. The bits take part in that check alone: CambiaModo
// does not hand them to Create, which makes the same RGBA8 buffer for 16 and 32.
const CGFX3DDevice::SModo kModosDispositivo3D[] = {
    {640, 480, 16}, {640, 480, 32}, {800, 600, 16}, {800, 600, 32}, {1024, 768, 16}, {1024, 768, 32},
};

// The programs are compiled on demand for each combination of texture mode
// (MODO_TEX 0 none, 1 colour, 2 coverage: alpha from red), lighting (LUZ 0
// none, 1 diffuse, 2 diffuse with the highlight), fog (NIEBLA) and alpha test
// (ALFA_TEST), defined in lines before these sources: the rasterizer then
// runs no branches on states, and each program passes on only the values its
// fragments use. Lighting is computed per vertex, as the fixed pipelines the
// scenes were made for do. TANDA: a run of figures in one draw, each vertex's
// matrices and texture layer taken from tables by its figure's place (aPuesto);
// the same arithmetic on the same matrices, so the same picture.
const char* const kVerticesDispositivo3D = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
#if TANDA
layout(location = 3) in float aPuesto;
uniform mat4 uMVPs[FIGURAS_TANDA];
uniform mat4 uMVs[FIGURAS_TANDA];
uniform mat4 uMundos[FIGURAS_TANDA];
uniform float uCapas[FIGURAS_TANDA];
flat out float vCapa;
#define uMVP uMVPs[int(aPuesto)]
#define uMV uMVs[int(aPuesto)]
#define uMundo uMundos[int(aPuesto)]
#else
uniform mat4 uMVP;
uniform mat4 uMV;
uniform mat4 uMundo;
#endif
#if LUZ
uniform vec3 uDirLuz;
uniform vec3 uColorLuz;    // light x material diffuse
uniform vec3 uAmbiente;    // ambient x material ambient + material emissive
out vec3 vLuz;
#endif
#if LUZ == 2
uniform vec3 uEspecular;   // light x material specular
uniform float uPotencia;
uniform vec3 uPosOjo;      // the eye (world)
out vec3 vBrillo;
#endif
#if MODO_TEX
out vec2 vUV;
#endif
#if NIEBLA
out vec3 vOjo;
#endif
void main()
{
    gl_Position = uMVP * vec4(aPos, 1.0);
#if TANDA
    vCapa = uCapas[int(aPuesto)];
#endif
#if MODO_TEX
    vUV = aUV;
#endif
#if NIEBLA
    vOjo = (uMV * vec4(aPos, 1.0)).xyz;
#endif
#if LUZ
    vec3 n = normalize(mat3(uMundo) * aNormal);
    vec3 l = -normalize(uDirLuz);
    float d = max(dot(n, l), 0.0);
    vLuz = clamp(uAmbiente + d * uColorLuz, 0.0, 1.0);
#endif
#if LUZ == 2
    vBrillo = vec3(0.0);
    if (d > 0.0) {
        vec3 h = normalize(l + normalize(uPosOjo - (uMundo * vec4(aPos, 1.0)).xyz));
        vBrillo = uEspecular * pow(max(dot(n, h), 0.0), uPotencia);
    }
#endif
}
)";

// The order of steps matters. The texture multiplies the lit colour, and the highlight is added
// after it, so a dark texel does not dim the highlight. The alpha test sees only the alpha of
// colour and texture. Fog comes last and covers everything else. It goes by the distance to the
// eye, not by depth: with uNieblaIni 50 and uNieblaFin 150, a fragment 100 away gets f = 0.5. The
// 0.001 keeps equal ends from dividing by zero.
const char* const kFragmentosDispositivo3D = R"(
#if LUZ
in vec3 vLuz;
#endif
#if LUZ == 2
in vec3 vBrillo;
#endif
#if MODO_TEX
in vec2 vUV;
#endif
#if NIEBLA
in vec3 vOjo;
#endif
uniform vec4 uColor;
#if TANDA
flat in float vCapa;
uniform sampler2DArray uTex;
#define TEXTURA(uv) texture(uTex, vec3(uv, vCapa))
#else
uniform sampler2D uTex;
#define TEXTURA(uv) texture(uTex, uv)
#endif
uniform float uAlfaRef;
uniform float uNieblaIni;
uniform float uNieblaFin;
uniform vec3 uNieblaColor;
out vec4 fColor;
void main()
{
#if LUZ
    vec4 c = vec4(vLuz, uColor.a);
#else
    vec4 c = uColor;
#endif
#if MODO_TEX == 1
    c *= TEXTURA(vUV);
#elif MODO_TEX == 2
    c.a *= TEXTURA(vUV).r;
#endif
#if ALFA_TEST
    if (c.a < uAlfaRef)
        discard;
#endif
#if LUZ == 2
    c.rgb = min(c.rgb + vBrillo, 1.0);
#endif
#if NIEBLA
    float f = clamp((uNieblaFin - length(vOjo)) / max(uNieblaFin - uNieblaIni, 0.001), 0.0, 1.0);
    c.rgb = mix(uNieblaColor, c.rgb, f);
#endif
    fColor = c;
}
)";

// The order must be that of the kU... indices, since Programa stores the location of name i at
// place i. A name that a program does not use gets location -1, which glUniform calls ignore, so
// the same setting code serves all the variants.
const char* const kNombresUniformes3D[] = {
    "uMVP", "uMV", "uMundo", "uTex", "uColor", "uDirLuz", "uColorLuz", "uAmbiente", "uEspecular", "uPotencia",
    "uPosOjo", "uAlfaRef", "uNieblaIni", "uNieblaFin", "uNieblaColor", "uMVPs", "uMVs", "uMundos", "uCapas"};

// A matrix as GL takes it: the row-vector matrix's memory read by columns is the column-vector matrix.
void SubeMatriz3D(GLint lugar, const C3DMatrix& m) { glUniformMatrix4fv(lugar, 1, GL_FALSE, &m.e[0][0]); }

// A shift of 24 gives alpha, 16 red, 8 green and 0 blue, scaled to 0..1: a byte of 0x80 gives 128
// / 255, about 0.502.
float CanalDispositivo3D(uint32_t argb, int desplazamiento) { return ((argb >> desplazamiento) & 0xFF) / 255.0f; }
}  // namespace

int CGFX3DDevice::NumModos() { return static_cast<int>(std::size(kModosDispositivo3D)); }

CGFX3DDevice::SModo CGFX3DDevice::GetModo(int i)
{
    // An index out of range gives a mode of zeros, which is not in the table and so is refused by
    // ValidMode.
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

// Not owned. The first device whose Create succeeds while this is null takes the place, PonActual
// changes it at will, and Destroy and the destructor clear it if it points to them.
CGFX3DDevice* gDeviceActual = nullptr;

// Gives false in two different conditions: a mode not in the table leaves the device as it was,
// but a failure in Create comes after the old frame buffer is gone.
bool CGFX3DDevice::CambiaModo(int ancho, int alto, int bits)
{
    if (!ValidMode(ancho, alto, bits))
        return false;
    // The same size needs no new buffer, so going from 640x480x16 to 640x480x32 keeps the picture
    // and the uploaded textures.
    if (Creado() && ancho == m_nAncho && alto == m_nAlto)
        return true;
    // Taken before Create, because Create starts with Destroy, which clears gDeviceActual when it
    // is this device.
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
    // Destroy returns early when there is neither a frame buffer nor a vertex array, so a device
    // made current with PonActual but never created is unhooked here.
    if (gDeviceActual == this)
        gDeviceActual = nullptr;
}

void CGFX3DDevice::PonActual() { gDeviceActual = this; }

// The gate for what touches GL. Although const, it may rebuild the whole device through Recrea
// when the context has been replaced, so after a true the frame buffer may be a new one with
// undefined contents.
bool CGFX3DDevice::Listo() const
{
    if (!Creado())
        return false;
    CContextoGL& ctx = CContextoGL::Instancia();
    if (!ctx.Activa())
        return false;
    return ctx.Generacion() == m_nGeneracion || const_cast<CGFX3DDevice*>(this)->Recrea();
}

// Rebuilds the device in a new context with the same size, states and view. The old handles are
// zeroed and not deleted, since in the new context the same numbers may name other objects.
bool CGFX3DDevice::Recrea()
{
    const int ancho = m_nAncho, alto = m_nAlto;
    const SEstados3D estados = m_Estados;
    const C3DPoint ojo = m_vOjo, objetivo = m_vObjetivo;
    const bool actual = gDeviceActual == this;
    // The old context's objects went with it.
    m_mTexturas.clear();
    m_mMapas.clear();
    m_mTextos.clear();
    m_mIndices.clear();
    m_aCapas.clear();
    // With m_nFbo and m_nVao at zero, the Destroy inside Create returns at its first test and
    // touches nothing more.
    m_nFbo = m_nColor = m_nProfundidad = m_nVao = m_nVbo = m_nEbo = m_nTexTexto = m_nVboPuestos = 0;
    m_nTandas = -1;
    SueltaFilas();
    OlvidaMallasJuntas();
    m_nProgramaGL = m_nTexturaGL = m_nCapasGL = 0;
    // An empty entry has nId 0, so Programa compiles it again in the new context when it is next
    // asked for.
    for (SPrograma& p : m_aProgramas)
        p = SPrograma();
    const bool ok = Create(ancho, alto);
    m_Estados = estados;
    SetView(ojo, objetivo);
    if (actual && ok)
        gDeviceActual = this;
    return ok;
}

// The previous frame buffer is destroyed before anything is checked, so a refused size also leaves
// the device without one. m_sError tells the reason for a failure.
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
    // Noted before any object is made: Destroy compares it with the context's generation to choose
    // between deleting the names and only forgetting them.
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
    // Depth and stencil share one buffer, so it is attached once, at the combined attachment
    // point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, ancho, alto);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_nProfundidad);
    m_bStencilSucio = true;  // a new buffer's contents are undefined
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        m_sError = "frame buffer incomplete";
        // Also frees the programs and vertex buffers that IniciaRecursos has made, so a failed
        // Create leaves no half-made device behind.
        Destroy();
        return false;
    }
    m_nAncho = ancho;
    m_nAlto = alto;
    // Only an empty place is taken: a second device does not displace the first until PonActual is
    // called on it.
    if (!gDeviceActual)
        gDeviceActual = this;
    glViewport(0, 0, ancho, alto);
    SetView(m_vOjo, m_vObjetivo);
    return true;
}

// The key packs the variant as AplicaEstados builds it: texture mode + 3 x light + 9 x fog + 18 x
// alpha test, plus kProgramasSueltos for TANDA. Key 34 gives 34 % 3 = 1 (colour), 11 % 3 = 2
// (highlight), 3 % 2 = 1 (fog) and 1 % 2 = 1 (alpha test). Each program is compiled once and kept;
// null means a key out of range or a program that does not compile.
const CGFX3DDevice::SPrograma* CGFX3DDevice::Programa(int clave)
{
    if (clave < 0 || clave >= kNumProgramas3D)
        return nullptr;
    SPrograma& p = m_aProgramas[clave];
    if (p.nId)
        return &p;
    // The lines below take about 130 characters. snprintf cuts what does not fit, so more defines
    // may need a larger buffer.
    char defs[192];
    std::snprintf(defs, sizeof defs,
                  "#version 330 core\n#define MODO_TEX %d\n#define LUZ %d\n#define NIEBLA %d\n#define ALFA_TEST %d\n"
                  "#define TANDA %d\n#define FIGURAS_TANDA %d\n",
                  clave % 3, (clave / 3) % 3, (clave / 9) % 2, (clave / 18) % 2, clave / kProgramasSueltos, kFigurasTanda);
    // GLSL wants #version before anything else, so it heads the defines and the sources carry none
    // of their own.
    const std::string vertices = std::string(defs) + kVerticesDispositivo3D,
                      fragmentos = std::string(defs) + kFragmentosDispositivo3D;
    const GLuint id = CContextoGL::Programa(vertices.c_str(), fragmentos.c_str(), m_sError);
    if (!id)
        return nullptr;
    for (int i = 0; i < kUNumUniformes; ++i)
        p.aUniformes[i] = glGetUniformLocation(id, kNombresUniformes3D[i]);
    // Set last, as a non-zero nId is what marks the entry as ready. After a failed compilation it
    // stays 0 and the next request tries again.
    p.nId = id;
    return &p;
}

// Deletes GL names, so the context that made them has to be the current one. The entries are
// emptied in place, which keeps pointers into m_aProgramas pointing at storage that exists.
void CGFX3DDevice::BorraProgramas()
{
    for (SPrograma& p : m_aProgramas) {
        if (p.nId)
            glDeleteProgram(p.nId);
        p = SPrograma();
    }
}

bool CGFX3DDevice::IniciaRecursos()
{
    // The vertex array stands for the whole set of shared resources: it is made only after the
    // programs have compiled, so a non-zero value means there is nothing left to do.
    if (m_nVao)
        return true;
    // The plainest and the richest programs, to know the context compiles them.
    if (!Programa(0) || !Programa(kProgramasSueltos - 1)) {
        // The first program may have compiled before the second failed; it is not left behind.
        BorraProgramas();
        return false;
    }
    // Program 0 is known to exist from here on, which is what lets AplicaEstados fall back on it
    // when another variant fails.
    m_aUniformes = m_aProgramas[0].aUniformes;
    CreaVerticesGL(m_nVao, m_nVbo, m_nEbo);
    glGenTextures(1, &m_nTexTexto);
    return true;
}

// The vertex array has to be bound before the rest: it records the element buffer bound while it
// is active, and each attribute pointer records the array buffer bound at that moment. Places 0, 1
// and 2 match the layout lines of the vertex shader; place 3 (aPuesto) is not set up here. The new
// vertex array stays bound on return.
void CGFX3DDevice::CreaVerticesGL(unsigned& vao, unsigned& vbo, unsigned& ebo)
{
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    const GLsizei paso = sizeof(SVertice3D);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, paso, reinterpret_cast<void*>(offsetof(SVertice3D, x)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, paso, reinterpret_cast<void*>(offsetof(SVertice3D, nx)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, paso, reinterpret_cast<void*>(offsetof(SVertice3D, u)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
}

void CGFX3DDevice::Destroy()
{
    // Makes a second call harmless, and lets Create call this on a device that has nothing yet.
    if (!m_nFbo && !m_nVao)
        return;
    // Objects of a context that is gone are only forgotten.
    CContextoGL& ctx = CContextoGL::Instancia();
    // Names are deleted only in the context that made them. If the generation has moved on, the
    // same numbers could belong to newer objects, so this block is skipped and the code below just
    // drops them.
    if (ctx.Generacion() == m_nGeneracion && ctx.Activa()) {
        OlvidaMapas();
        OlvidaTextos();
        OlvidaIndices();
        OlvidaCapas();
        OlvidaFilas();
        if (m_nVboPuestos)
            glDeleteBuffers(1, &m_nVboPuestos);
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
        BorraProgramas();
    }
    // BorraProgramas has done this already when the context is alive; this covers the case where
    // it is gone.
    for (SPrograma& p : m_aProgramas)
        p = SPrograma();
    m_mTexturas.clear();
    m_mMapas.clear();
    m_mTextos.clear();
    m_mIndices.clear();
    m_aCapas.clear();
    m_nVboPuestos = 0;
    m_nTandas = -1;
    // Shadows and markings gathered but not yet sent were meant for the frame buffer that has just
    // gone, so they are dropped and not drawn into the next one.
    m_aSombraV.clear();
    m_aSombraI.clear();
    m_aMarcaV.clear();
    m_aMarcaI.clear();
    if (gDeviceActual == this)
        gDeviceActual = nullptr;
    m_nFbo = m_nColor = m_nProfundidad = m_nVao = m_nVbo = m_nEbo = m_nTexTexto = 0;
    SueltaFilas();
    OlvidaMallasJuntas();
    m_nAncho = m_nAlto = 0;
    m_nProgramaGL = m_nTexturaGL = m_nCapasGL = 0;
}

// ---- states -----------------------------------------------------------------------------

void CGFX3DDevice::SetEstado(int estado, bool valor)
{
    // Only the stored value changes here. GL receives it at the next AplicaEstados, so what was
    // drawn before keeps its look. An unknown number is ignored.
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
    // An unknown number reads as false and cannot be told from a state that is off.
    default: return false;
    }
}

void CGFX3DDevice::SetNiebla(bool activa, float inicio, float fin, const SColor3D& color)
{
    // Both fog distances are held within 7 to 250.
    const auto limita = [](float v) { return v < 7.0f ? 7.0f : (v > 250.0f ? 250.0f : v); };
    m_Estados.bNiebla = activa;
    m_Estados.fNieblaInicio = limita(inicio);
    m_Estados.fNieblaFin = limita(fin);
    // Ends given in reverse are put in order after the limits: 300 and 2 become 250 and 7, then 7
    // and 250. They may still be equal, which the fragment shader allows for.
    if (m_Estados.fNieblaFin < m_Estados.fNieblaInicio)
        std::swap(m_Estados.fNieblaInicio, m_Estados.fNieblaFin);
    m_Estados.nieblaColor = color;
}

// The short form gives the highlight the light's own colour and the light no ambient of its own.
void CGFX3DDevice::SetLuz(int handle, const C3DPoint& direccion, const SColor3D& color, bool encendida)
{
    m_Estados.luz.nHandle = handle;
    m_Estados.luz.vDireccion = direccion;
    m_Estados.luz.color = color;
    m_Estados.luz.bEncendida = encendida;
    m_Estados.luz.especular = color;
    m_Estados.luz.ambiente = SColor3D{0, 0, 0};
}

void CGFX3DDevice::SetLuz(int handle, const C3DPoint& direccion, const SColor3D& color, const SColor3D& especular,
                          const SColor3D& ambiente, bool encendida)
{
    // This has to come first, since the short form overwrites the specular and ambient colours set
    // below.
    SetLuz(handle, direccion, color, encendida);
    m_Estados.luz.especular = especular;
    m_Estados.luz.ambiente = ambiente;
}

void CGFX3DDevice::TablaGamma(int brillo, uint8_t tabla[256])
{
    brillo = brillo < -100 ? -100 : (brillo > 100 ? 100 : brillo);
    // Brightness 100 is a gamma of 2 (lighter), -100 one of 0.5 (darker).
    const double gamma = std::pow(2.0, brillo / 100.0);
    // 0 and 255 stay where they are and only the tones between them move. With brightness 100 the
    // exponent is 1/2 and 64 becomes 128; with -100 it is 2 and 64 becomes 16; with 0 the table
    // changes nothing.
    for (int i = 0; i < 256; ++i)
        tabla[i] = static_cast<uint8_t>(std::lround(255.0 * std::pow(i / 255.0, 1.0 / gamma)));
}

// ---- view -------------------------------------------------------------------------------

void CGFX3DDevice::SetView(const C3DPoint& ojo, const C3DPoint& objetivo)
{
    // Kept as given, so that Create, CambiaModo and Recrea can build the same view again.
    m_vOjo = ojo;
    m_vObjetivo = objetivo;
    C3DPoint f = objetivo - ojo;
    float lf = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    // An eye placed on its target has no direction, so it looks along +Y and nothing is divided by
    // zero.
    f = lf > 1e-6f ? f / lf : C3DPoint(0, 1, 0);
    C3DPoint arriba(0, 0, 1);
    // Z is up. Looking almost straight up or down, the cross product with Z would shrink towards
    // zero and the division by ls would break, so Y takes its place.
    if (std::fabs(f.z) > 0.999f)
        arriba = C3DPoint(0, 1, 0);
    // The right-hand axis, f x arriba: looking along (0, 1, 0) with Z up gives (1, 0, 0). Then s x
    // f gives the true up, here (0, 0, 1), which needs no scaling because s and f are
    // perpendicular unit vectors.
    C3DPoint s(f.y * arriba.z - f.z * arriba.y, f.z * arriba.x - f.x * arriba.z, f.x * arriba.y - f.y * arriba.x);
    const float ls = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    s = s / ls;
    const C3DPoint u(s.y * f.z - s.z * f.y, s.z * f.x - s.x * f.z, s.x * f.y - s.y * f.x);
    C3DMatrix& m = m_mVista;
    m.Identidad();
    const float sv[3] = {s.x, s.y, s.z}, uv[3] = {u.x, u.y, u.z}, fv[3] = {f.x, f.y, f.z};
    for (int i = 0; i < 3; ++i) {
        // Vectors are rows, so the axes go down the columns. Forward is negated because the eye
        // looks along -Z, as GL clip space expects.
        m.e[i][0] = sv[i];
        m.e[i][1] = uv[i];
        m.e[i][2] = -fv[i];
        m.e[i][3] = 0.0f;
    }
    // The last row moves the eye to the origin. With the eye at (0, -10, 0) looking at the origin,
    // f is (0, 1, 0) and e[3][2] is -10, so the target lies 10 units ahead.
    m.e[3][0] = -(s.x * ojo.x + s.y * ojo.y + s.z * ojo.z);
    m.e[3][1] = -(u.x * ojo.x + u.y * ojo.y + u.z * ojo.z);
    m.e[3][2] = f.x * ojo.x + f.y * ojo.y + f.z * ojo.z;
    m.e[3][3] = 1.0f;
}

void CGFX3DDevice::SetCamera(const CGFX3DCamera& camara)
{
    // The field goes into the states, so it is carried along where CambiaModo and Recrea save and
    // restore them.
    m_Estados.fCampo = camara.CampoVision();
    SetView(camara.m_vOjo, camara.m_vObjetivo);
}

C3DMatrix CGFX3DDevice::Proyeccion() const
{
    C3DMatrix p;
    // The near plane is kept above zero and the far plane beyond it; otherwise n - l would be zero
    // in the divisions below.
    const float n = m_Estados.fCerca > 0.001f ? m_Estados.fCerca : 0.001f;
    const float l = m_Estados.fLejos > n ? m_Estados.fLejos : n + 1.0f;
    const float aspecto = m_nAlto > 0 ? static_cast<float>(m_nAncho) / m_nAlto : 1.0f;
    for (auto& fila : p.e)
        for (float& v : fila)
            v = 0.0f;
    if (m_Estados.bPerspectiva) {
        // fCampo is the whole vertical angle in radians. The width follows from the aspect, so a
        // wider frame shows more at the sides and the same height.
        const float f = 1.0f / std::tan(m_Estados.fCampo * 0.5f);
        p.e[0][0] = f / aspecto;
        p.e[1][1] = f;
        p.e[2][2] = (n + l) / (n - l);
        // Puts -z, the distance ahead, into w for the perspective division. With n = 1 and l =
        // 101, e[2][2] is -1.02 and e[3][2] is -2.02: z = -1 gives -1 / 1 = -1, and z = -101 gives
        // 101 / 101 = 1.
        p.e[2][3] = -1.0f;
        p.e[3][2] = 2.0f * n * l / (n - l);
    } else {
        // Parallel: the view is as many metres tall as the field's tangent at 10 metres.
        const float alto = 10.0f * std::tan(m_Estados.fCampo * 0.5f);
        // alto is half the height of the view. A field of 90 degrees gives 10, so y from -10 to 10
        // fills the frame, just as in perspective at distance 10.
        p.e[0][0] = 1.0f / (alto * aspecto);
        p.e[1][1] = 1.0f / alto;
        p.e[2][2] = -2.0f / (l - n);
        p.e[3][2] = -(l + n) / (l - n);
        p.e[3][3] = 1.0f;
    }
    return p;
}

// ---- textures ---------------------------------------------------------------------------

void SangraTexelesClaros(std::vector<uint32_t>& pixeles, int ancho, int alto)
{
    // A vector that does not match the size is left untouched, since the indexing below relies on
    // it.
    if (ancho < 1 || alto < 1 || pixeles.size() != static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto))
        return;
    // The mean colour of the visible texels, for the clear texels no visible one touches.
    uint64_t suma[3] = {0, 0, 0};
    uint64_t visibles = 0;
    for (uint32_t p : pixeles)
        if (p >> 24) {
            suma[0] += (p >> 16) & 0xFF;
            suma[1] += (p >> 8) & 0xFF;
            suma[2] += p & 0xFF;
            ++visibles;
        }
    // With no visible texel there is no colour to spread, and the mean would divide by zero; with
    // all of them visible there is nothing to fill.
    if (visibles == 0 || visibles == pixeles.size())
        return;
    const uint32_t media = static_cast<uint32_t>(suma[0] / visibles) << 16 |
                           static_cast<uint32_t>(suma[1] / visibles) << 8 | static_cast<uint32_t>(suma[2] / visibles);
    // Neighbours are read from this copy. Read from pixeles, a texel filled a moment ago would
    // still count as clear, but the copy also keeps the result independent of the order of the
    // walk.
    const std::vector<uint32_t> original = pixeles;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            uint32_t& p = pixeles[static_cast<std::size_t>(y) * ancho + x];
            if (p >> 24)
                continue;
            // The visible texels among the eight around it (the picture wraps, as the nets' tiles do).
            uint32_t c[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Adding the size before the remainder keeps the index from going negative: in
                    // a picture 8 wide, x = 0 with dx = -1 gives 7.
                    const int vx = (x + dx + ancho) % ancho, vy = (y + dy + alto) % alto;
                    const uint32_t v = original[static_cast<std::size_t>(vy) * ancho + vx];
                    if (v >> 24) {
                        c[0] += (v >> 16) & 0xFF;
                        c[1] += (v >> 8) & 0xFF;
                        c[2] += v & 0xFF;
                        ++n;
                    }
                }
            // Only the colour changes. No alpha bits are set here or in media, so the texel stays
            // clear.
            p = n ? (c[0] / n) << 16 | (c[1] / n) << 8 | c[2] / n : media;
        }
}


// Uploads a texture when needed and gives its cached GL entry. Null, for a missing or empty
// texture or one whose pixel count does not fit its size, makes AplicaEstados draw with the
// material's diffuse colour.
const CGFX3DDevice::STexturaGL* CGFX3DDevice::Sube(CGFX3DTexture* textura)
{
    if (!textura || textura->IsEmpty() || textura->Width() < 1 || textura->Height() < 1 ||
        textura->Pixeles().size() != static_cast<std::size_t>(textura->Width()) * textura->Height())
        return nullptr;
    // A texture seen for the first time gets an empty entry here, with nId 0, which fails the test
    // below and leads to an upload.
    STexturaGL& t = m_mTexturas[textura];
    const void* datos = textura->Pixeles().data();
    // The upload is skipped only if size, pixel address and version all agree. Pixels changed in
    // place with no change of version would go on showing the old picture.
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
    // bAlfa means that some texel is not opaque, bMezcla that some texel is partly so. bAlfa
    // without bMezcla is therefore a cut-out, with alphas of 0 and 255 only.
    for (uint32_t p : textura->Pixeles()) {
        const uint32_t a = p >> 24;
        t.bAlfa |= a != 255;
        t.bMezcla |= a != 0 && a != 255;
    }
    UneTextura(t.nId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // 0xAARRGGBB words are B, G, R, A bytes in memory on a little-endian machine. The clear texels
    // of a picture with a transparent colour take their visible neighbours' colour first, so that
    // filtering and the smaller mip levels mix the visible texels with their own colour rather than
    // with the transparent colour's (a net's white threads stay white at a distance, not grey).
    std::vector<uint32_t> sangrado;
    if (t.bAlfa) {
        // The bleeding is done on a copy, so the texture's own pixels keep their transparent
        // colour.
        sangrado = textura->Pixeles();
        SangraTexelesClaros(sangrado, t.nAncho, t.nAlto);
        datos = sangrado.data();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.nAncho, t.nAlto, 0, GL_BGRA, GL_UNSIGNED_BYTE, datos);
    CuentaSubida(static_cast<std::size_t>(t.nAncho) * static_cast<std::size_t>(t.nAlto) * 4);
    if (t.bAlfa && !t.bMezcla) {
        // A cut-out's smaller levels keep its coverage (NivelesMipRecorte).
        const std::vector<std::vector<uint32_t>> niveles = NivelesMipRecorte(textura->Pixeles(), t.nAncho, t.nAlto);
        // These sizes must follow the same halving as NivelesMipRecorte, or a level's data would
        // not match the size given to GL. Its first level is GL's level 1, hence k + 1.
        int w = t.nAncho, h = t.nAlto;
        for (std::size_t k = 0; k < niveles.size(); ++k) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(k + 1), GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                         niveles[k].data());
            CuentaSubida(niveles[k].size() * 4);
        }
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return &t;
}

// Returns the levels below the picture, down to 1x1, without the picture itself: 4x4 gives 2x2 and
// 1x1, while a 1x1 picture gives none. Colours average the visible texels only, so clear ones do
// not tint them.
std::vector<std::vector<uint32_t>> NivelesMipRecorte(const std::vector<uint32_t>& pixeles, int ancho, int alto)
{
    std::vector<std::vector<uint32_t>> niveles;
    if (ancho < 1 || alto < 1 || pixeles.size() != static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto))
        return niveles;
    // Per texel of the level: the colour sums of the visible texels of the picture under it, how
    // many are visible and how many it covers; each level from the one before.
    struct SCelda {
        uint64_t r = 0, g = 0, b = 0, vistos = 0, total = 0;
    };
    std::vector<SCelda> celdas(pixeles.size());
    for (std::size_t i = 0; i < pixeles.size(); ++i) {
        const uint32_t p = pixeles[i];
        celdas[i].total = 1;
        if (p >> 24) {
            celdas[i] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, 1, 1};
        }
    }
    int w = ancho, h = alto;
    while (w > 1 || h > 1) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        std::vector<SCelda> nuevas(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SCelda& c = celdas[static_cast<std::size_t>(y) * w + x];
                // The std::min folds an odd last row or column into the last cell. A width of 5
                // becomes 2: columns 0 and 1 go to cell 0, and 2, 3 and 4 to cell 1. This is why
                // each cell carries its own total.
                SCelda& d = nuevas[static_cast<std::size_t>(std::min(y / 2, nh - 1)) * nw + std::min(x / 2, nw - 1)];
                d.r += c.r;
                d.g += c.g;
                d.b += c.b;
                d.vistos += c.vistos;
                d.total += c.total;
            }
        celdas = std::move(nuevas);
        w = nw;
        h = nh;
        std::vector<uint32_t> m(celdas.size(), 0);
        for (std::size_t i = 0; i < celdas.size(); ++i) {
            const SCelda& c = celdas[i];
            if (c.vistos == 0)
                continue;
            // The power lifts partial coverage so that thin parts do not fade too fast: 1 visible
            // texel in 4 gives 90, where a plain average would give 64. Full coverage stays at
            // 255.
            const long a = std::lround(255.0 * std::pow(static_cast<double>(c.vistos) / static_cast<double>(c.total), 0.75));
            // A cell with something visible never drops to alpha 0: 1 texel in 4096 gives 0.498,
            // which rounds to 0 and is raised to 1. At 0, SangraTexelesClaros would take it for
            // clear and replace its colour.
            m[i] = static_cast<uint32_t>(std::clamp(a, 1L, 255L)) << 24 | static_cast<uint32_t>(c.r / c.vistos) << 16 |
                   static_cast<uint32_t>(c.g / c.vistos) << 8 | static_cast<uint32_t>(c.b / c.vistos);
        }
        // The bleeding touches only the finished level. The next one is built from celdas, so
        // filled colours do not enter its sums.
        SangraTexelesClaros(m, w, h);
        niveles.push_back(std::move(m));
    }
    return niveles;
}

// Entries are keyed by the texture's address. One left behind could be taken for a later texture
// at that address if size, pixel address and version agreed, so a texture has to be forgotten
// before it goes.
void CGFX3DDevice::OlvidaTextura(const CGFX3DTexture* textura)
{
    if (m_pTexturaActual == textura)
        m_pTexturaActual = nullptr;
    auto it = m_mTexturas.find(textura);
    if (it == m_mTexturas.end())
        return;
    // What was drawn with it goes into kept rows before it goes; another texture may take its
    // place, so the kept overlays are not taken for this picture's. Figures gathered with it are
    // sent first.
    AsientaEncima();
    m_EncimaGuardada.Vacia();
    if (m_bJuntandoMallas && !m_aPartesMalla.empty()) {
        TerminaMallas();
        // Set again after the gathered figures are sent, so that gathering goes on for the figures
        // that follow.
        m_bJuntandoMallas = true;
    }
    // As in Destroy, names are deleted only if their own context is active; otherwise the entries
    // are just erased.
    const bool vivo = CContextoGL::Instancia().Generacion() == m_nGeneracion && CContextoGL::Instancia().Activa();
    // The texture arrays holding a copy of it go with it.
    for (auto c = m_aCapas.begin(); c != m_aCapas.end();)
        if (std::any_of(c->aCapas.begin(), c->aCapas.end(), [&](const SCapaGL& k) { return k.pTextura == textura; })) {
            if (vivo)
                glDeleteTextures(1, &c->nId);
            c = m_aCapas.erase(c);
        } else {
            ++c;
        }
    if (vivo)
        glDeleteTextures(1, &it->second.nId);
    m_mTexturas.erase(it);
}

// ---- drawing ----------------------------------------------------------------------------

void CGFX3DDevice::Clear(uint32_t argb)
{
    // Clearing starts a new picture: what was gathered for the old one is dropped unsent, and the
    // counts start again.
    if (!Listo())
        return;
    // Shadows not yet sent belonged to the picture being cleared.
    m_aSombraV.clear();
    m_aSombraI.clear();
    m_aMarcaV.clear();
    m_aMarcaI.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glViewport(0, 0, m_nAncho, m_nAlto);
    // glClear obeys the scissor and the write masks, and AplicaEstados can leave a cut on and
    // depth writing off. Without these three resets, part of the old picture or depth could
    // survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(CanalDispositivo3D(argb, 16), CanalDispositivo3D(argb, 8), CanalDispositivo3D(argb, 0),
                 CanalDispositivo3D(argb, 24));
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_bStencilSucio = false;
    // Overlays over kept rows belonged to the picture cleared too.
    m_nEstadoFilas = kFilasNinguna;
    m_bFilasPendientes = false;
    m_Encima.Vacia();
    OlvidaMallasJuntas();
    ++m_nImagenes;
    m_Cuentas = SCuentas();
}

// Sets all the GL state for one draw, and has to run just before the vertices are sent. enPixeles
// is for flat overlays in pixel coordinates, without depth, light, fog or alpha test. A modoTex of
// 0 or more forces the texture mode and leaves the binding to the caller; a negative one lets tex
// decide.
void CGFX3DDevice::AplicaEstados(const C3DMatrix& mundo, const STexturaGL* tex, bool enPixeles, int modoTex)
{
    // Gathered markings and shadows go first, under whatever follows them (one of the two at a
    // time: each sends the other's before it gathers).
    // Anything but the overlays over kept rows puts the rows as those make them first.
    if (!m_bDibujandoEncima) {
        // These calls may draw and change GL state, so they come before any state is set for the
        // current draw.
        AsientaEncima();
        PonFilasPendientes();
    }
    // The m_bVolcando... flags keep a send that is already under way from starting itself again
    // through this method.
    if (!m_aMarcaV.empty() && !m_bVolcandoMarcas)
        VuelcaMarcas();
    if (!m_aSombraV.empty() && !m_bVolcandoSombras)
        VuelcaSombras();
    const SEstados3D& e = m_Estados;
    const bool alfa = !enPixeles && e.bTransparente;
    const bool luz = !enPixeles && e.bIluminacion && e.luz.bEncendida;
    const bool niebla = !enPixeles && e.bNiebla;
    const int modo = modoTex >= 0 ? (modoTex > 2 ? 2 : modoTex) : (tex ? 1 : 0);
    // The highlight's program only where the material and the light make one.
    const SMaterial3D& mat = e.material;
    const SColor3D& luzBrillo = e.luz.especular;
    // The highlight needs a channel where light and material both have some. A red light specular
    // on a purely green material specular gives zero in all three products, and the cheaper
    // diffuse program is used.
    const bool brillo = luz && mat.fPotencia > 0.0f &&
                        (luzBrillo.r * mat.especular.r != 0.0f || luzBrillo.g * mat.especular.g != 0.0f ||
                         luzBrillo.b * mat.especular.b != 0.0f);
    const SPrograma* prog = Programa(modo + 3 * (luz ? (brillo ? 2 : 1) : 0) + 9 * niebla + 18 * alfa +
                                     (m_bProgramaTanda ? kProgramasSueltos : 0));
    // Records that a TANDA variant could not be had.
    if (!prog && m_bProgramaTanda)
        m_bSinProgramaTanda = true;
    // Program 0 has been compiled since IniciaRecursos, so something is still drawn, in plain
    // uColor without texture, light or fog.
    if (!prog)
        prog = &m_aProgramas[0];
    m_aUniformes = prog->aUniformes;
    const GLint* u = m_aUniformes;
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glViewport(0, 0, m_nAncho, m_nAlto);
    // The 3D cut (not the overlays'), and for everything the rows between the cinema bands.
    int corte[4] = {0, 0, m_nAncho, m_nAlto};
    if (m_bRecorte && !enPixeles)
        std::copy(m_aRecorte, m_aRecorte + 4, corte);
    const int banda = FilasBandaCine();
    // Overlays over kept rows copied in this picture: only the rows above them; drawn again into
    // the rows, only those.
    const bool filas = enPixeles && (CortaFilas() || m_bRepitiendoEncima);
    // m_nDesdeFilas counts from the top. In a frame 600 high with a value of 500, a repeat is
    // confined to the lowest 100 rows (y 0, height 100) and an ordinary overlay to the 500 above
    // them (y 100, height 500).
    if (filas && m_bRepitiendoEncima) {
        corte[1] = 0;
        corte[3] = m_nAlto - m_nDesdeFilas;
    } else if (filas) {
        corte[1] = m_nAlto - m_nDesdeFilas;
        corte[3] = m_nDesdeFilas;
    }
    if (banda > 0) {
        // Narrows the cut to the rows between the bands. With bands of 60 in a height of 480 and
        // no other cut, rows 60 to 420 remain, 360 in all. If nothing is left the height is 0, as
        // glScissor refuses a negative one.
        const int y0 = std::max(corte[1], banda), y1 = std::min(corte[1] + corte[3], m_nAlto - banda);
        corte[1] = y0;
        corte[3] = std::max(0, y1 - y0);
    }
    if ((m_bRecorte && !enPixeles) || banda > 0 || filas) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(corte[0], corte[1], corte[2], corte[3]);
    } else {
        // The cut of an earlier draw would otherwise still be in force.
        glDisable(GL_SCISSOR_TEST);
    }
    UsaPrograma(prog->nId);
    glBindVertexArray(m_nVao);
    if (enPixeles) {
        // Pixels, origin top left: x' = 2x/w - 1, y' = 1 - 2y/h.
        C3DMatrix p;
        // Only the four terms that differ from the identity are set. At a width of 800, x = 400
        // gives 0, the middle; y = 0 gives 1, the top edge.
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
        Mezcla(true);
    } else {
        // With row vectors the first transform stands on the left: world, then view, then
        // projection.
        const C3DMatrix mv = mundo * m_mVista;
        SubeMatriz3D(u[kUMVP], mv * Proyeccion());
        SubeMatriz3D(u[kUMV], mv);
        SubeMatriz3D(u[kUMundo], mundo);
        if (e.bProfundidad)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // Equal depth passes, so the same surface can be drawn again over itself.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(e.bEscribeProfundidad ? GL_TRUE : GL_FALSE);
        // A non-zero m_nFrenteMalla turns culling on even when bCaras is off, and a negative one
        // makes clockwise faces the front.
        if (e.bCaras || m_nFrenteMalla != 0) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(m_nFrenteMalla < 0 ? GL_CW : GL_CCW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        Mezcla(e.bTranslucido);
        if (luz) {
            const SMaterial3D& m = e.material;
            glUniform3f(u[kUDirLuz], e.luz.vDireccion.x, e.luz.vDireccion.y, e.luz.vDireccion.z);
            glUniform3f(u[kUColorLuz], e.luz.color.r * m.difuso.r, e.luz.color.g * m.difuso.g, e.luz.color.b * m.difuso.b);
            const SColor3D& a = e.luz.ambiente;
            // The constant part of the light is worked out once here and not per vertex. Scene 0.2
            // and light 0.1 on a material ambient of 0.5, with emissive 0.05, give 0.3 x 0.5 +
            // 0.05 = 0.2.
            glUniform3f(u[kUAmbiente], (e.ambiente.r + a.r) * m.ambiente.r + m.emisivo.r,
                        (e.ambiente.g + a.g) * m.ambiente.g + m.emisivo.g, (e.ambiente.b + a.b) * m.ambiente.b + m.emisivo.b);
            glUniform3f(u[kUEspecular], luzBrillo.r * m.especular.r, luzBrillo.g * m.especular.g,
                        luzBrillo.b * m.especular.b);
            glUniform1f(u[kUPotencia], m.fPotencia);
            glUniform3f(u[kUPosOjo], m_vOjo.x, m_vOjo.y, m_vOjo.z);
        }
        if (alfa)
            glUniform1f(u[kUAlfaRef], e.fReferenciaAlfa);
        if (niebla) {
            glUniform1f(u[kUNieblaIni], e.fNieblaInicio);
            glUniform1f(u[kUNieblaFin], e.fNieblaFin);
            glUniform3f(u[kUNieblaColor], e.nieblaColor.r, e.nieblaColor.g, e.nieblaColor.b);
        }
    }
    // A draw that wants the stencil has to enable it after this method.
    glDisable(GL_STENCIL_TEST);
    // White leaves a texture's colours as they are. A lit program takes only the alpha from here,
    // since vLuz supplies the colour.
    glUniform4f(u[kUColor], 1.0f, 1.0f, 1.0f, e.material.fAlfa);
    glUniform1i(u[kUTex], 0);
    glActiveTexture(GL_TEXTURE0);
    // The caller binds its own texture, with unit 0 already active, and uColor stays white until
    // it sets another.
    if (modoTex >= 0)
        return;
    if (tex) {
        UneTextura(tex->nId);
        GLint minimo = GL_LINEAR, maximo = GL_LINEAR;
        switch (e.nFiltro) {
        case kFiltroPunto: minimo = maximo = GL_NEAREST; break;
        case kFiltroBilineal: break;
        case kFiltroMipmap: minimo = GL_LINEAR_MIPMAP_NEAREST; break;
        default: minimo = GL_LINEAR_MIPMAP_LINEAR; break;
        }
        // A cut-out seen from afar takes its smaller levels whatever the filter: sampled at one
        // texel, its thin parts (a net's threads) would drop out of the picture.
        if (tex->bAlfa && !tex->bMezcla)
            minimo = GL_LINEAR_MIPMAP_LINEAR;
        // Filter and wrap belong to the bound texture object, not to the program, so they are set
        // at each use to follow the present nFiltro.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minimo);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, maximo);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        // No texture: the material's diffuse colour.
        glUniform4f(u[kUColor], e.material.difuso.r, e.material.difuso.g, e.material.difuso.b, e.material.fAlfa);
    }
}

// The comparison only feeds the count of program changes; glUseProgram is called either way.
// UneTextura works in the same way.
void CGFX3DDevice::UsaPrograma(unsigned id)
{
    m_Cuentas.nProgramas += id != m_nProgramaGL;
    m_nProgramaGL = id;
    glUseProgram(id);
}

void CGFX3DDevice::UneTextura(unsigned id)
{
    m_Cuentas.nTexturas += id != m_nTexturaGL;
    m_nTexturaGL = id;
    glBindTexture(GL_TEXTURE_2D, id);
}

// Ordinary blending by source alpha. m_bMezclaGL keeps the last choice made through here.
void CGFX3DDevice::Mezcla(bool activa)
{
    m_bMezclaGL = activa;
    if (activa) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// The buffer must already be bound to destino. Its whole storage is replaced, so nothing of the
// previous contents can be reused.
void CGFX3DDevice::LlenaBuffer(unsigned destino, std::size_t bytes, const void* datos, unsigned uso)
{
    CuentaSubida(bytes);
    glBufferData(destino, static_cast<GLsizeiptr>(bytes), datos, uso);
}

void CGFX3DDevice::CuentaSubida(std::size_t bytes)
{
    ++m_Cuentas.nSubidas;
    m_Cuentas.nBytesSubidos += static_cast<long long>(bytes);
}

void CGFX3DDevice::PonRecorte(int x, int y, int ancho, int alto)
{
    x = std::clamp(x, 0, m_nAncho);
    y = std::clamp(y, 0, m_nAlto);
    // Limited to what remains from the clamped corner, so the rectangle stays inside the frame.
    // One wholly to the right of it ends with width 0 and cuts everything.
    ancho = std::clamp(ancho, 0, m_nAncho - x);
    alto = std::clamp(alto, 0, m_nAlto - y);
    m_bRecorte = true;
    m_aRecorte[0] = x;
    // The caller counts from the top and GL from the bottom: in a height of 600, y = 50 with alto
    // = 100 gives 450.
    m_aRecorte[1] = m_nAlto - y - alto;
    m_aRecorte[2] = ancho;
    m_aRecorte[3] = alto;
}

// ---- numbered materials -----------------------------------------------------------------

int CGFX3DDevice::CreaMaterial(const SMaterial3D& m)
{
    // Numbers start at 1, so 0 can never name a material. The first freed place is used again
    // before the table grows, so an old number kept after BorraMaterial may come to name another
    // material.
    for (std::size_t i = 0; i < m_aMaterialUsado.size(); ++i)
        if (!m_aMaterialUsado[i]) {
            m_aMaterialUsado[i] = true;
            m_aMateriales[i] = m;
            return static_cast<int>(i) + 1;
        }
    m_aMateriales.push_back(m);
    m_aMaterialUsado.push_back(true);
    return static_cast<int>(m_aMateriales.size());
}

bool CGFX3DDevice::CambiaMaterial(int numero, const SMaterial3D& m)
{
    if (!GetMaterial(numero))
        return false;
    m_aMateriales[static_cast<std::size_t>(numero - 1)] = m;
    return true;
}

void CGFX3DDevice::BorraMaterial(int numero)
{
    // The place is only marked free and not erased, so the other materials keep their numbers. A
    // number that is unknown or already freed does nothing.
    if (GetMaterial(numero))
        m_aMaterialUsado[static_cast<std::size_t>(numero - 1)] = false;
}

// Null for a number out of range or freed. The pointer goes into the table, which CreaMaterial can
// grow, so it is not for keeping.
const SMaterial3D* CGFX3DDevice::GetMaterial(int numero) const
{
    if (numero < 1 || static_cast<std::size_t>(numero) > m_aMateriales.size() ||
        !m_aMaterialUsado[static_cast<std::size_t>(numero - 1)])
        return nullptr;
    return &m_aMateriales[static_cast<std::size_t>(numero - 1)];
}

// Needs the program and m_nVao that AplicaEstados leaves bound. Without indices the vertices are
// drawn in the order given.
void CGFX3DDevice::Envia(const SVertice3D* v, int nv, const uint32_t* indices, int ni, unsigned modo)
{
    if (nv <= 0 || !v)
        return;
    // The array buffer binding is not part of the vertex array's state, so it is set here; the
    // element buffer comes with m_nVao.
    glBindBuffer(GL_ARRAY_BUFFER, m_nVbo);
    LlenaBuffer(GL_ARRAY_BUFFER, static_cast<std::size_t>(nv) * sizeof(SVertice3D), v, GL_STREAM_DRAW);
    ++m_Cuentas.nDibujos;
    if (indices && ni > 0) {
        LlenaBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<std::size_t>(ni) * sizeof(uint32_t), indices, GL_STREAM_DRAW);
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
    // A single index out of range has already dropped the whole call by now. Sube runs before the
    // body of AplicaEstados, which binds the texture again after any pending sends.
    AplicaEstados(mundo, Sube(textura), false);
    Envia(v, nv, indices, ni);
}

// ---- read-back --------------------------------------------------------------------------

void CGFX3DDevice::LeePixeles(std::vector<uint32_t>& argb) const
{
    // The result has the full size even if the device is not ready, and then holds only zeros.
    argb.assign(static_cast<std::size_t>(m_nAncho) * m_nAlto, 0);
    if (!Listo())
        return;
    // Gathered markings and shadows are not in the frame buffer until sent, so a read without this
    // would miss them.
    const_cast<CGFX3DDevice*>(this)->VuelcaMarcas();
    const_cast<CGFX3DDevice*>(this)->VuelcaSombras();
    std::vector<uint32_t> filas(argb.size());
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_nAncho, m_nAlto, GL_BGRA, GL_UNSIGNED_BYTE, filas.data());
    uint8_t tabla[256];
    // Brightness is applied only to the copy being returned. The frame buffer keeps its own
    // values, so reading twice does not brighten twice.
    TablaGamma(m_Estados.nBrillo, tabla);
    const int banda = FilasBandaCine();
    for (int y = 0; y < m_nAlto; ++y) {
        // GL gives the bottom row first and the caller expects the top one first: in a height of
        // 480, row 0 comes from row 479.
        const uint32_t* origen = &filas[static_cast<std::size_t>(m_nAlto - 1 - y) * m_nAncho];
        uint32_t* destino = &argb[static_cast<std::size_t>(y) * m_nAncho];
        const bool negra = y < banda || y >= m_nAlto - banda;
        for (int x = 0; x < m_nAncho; ++x) {
            const uint32_t p = origen[x];
            if (negra) {
                destino[x] = 0xFF000000u;
                continue;
            }
            // The table changes the three colours; alpha passes through as it was.
            destino[x] = (p & 0xFF000000u) | (uint32_t(tabla[(p >> 16) & 0xFF]) << 16) |
                         (uint32_t(tabla[(p >> 8) & 0xFF]) << 8) | tabla[p & 0xFF];
        }
    }
}

void CGFX3DDevice::Finish() const
{
    if (!Listo())
        return;
    // Sent first, so that glFinish waits for these draws too.
    const_cast<CGFX3DDevice*>(this)->VuelcaMarcas();
    const_cast<CGFX3DDevice*>(this)->VuelcaSombras();
    glFinish();
}

uint32_t CGFX3DDevice::GetPixel(int x, int y) const
{
    // The limits are tested before Listo, so a point outside gives 0 without touching the context.
    if (x < 0 || y < 0 || x >= m_nAncho || y >= m_nAlto || !Listo())
        return 0;
    // The one pixel, as LeePixeles gives it (tests read pictures pixel by pixel).
    const_cast<CGFX3DDevice*>(this)->VuelcaMarcas();
    const_cast<CGFX3DDevice*>(this)->VuelcaSombras();
    const int banda = FilasBandaCine();
    // Band rows are opaque black, whatever the buffer holds there, as in LeePixeles.
    if (y < banda || y >= m_nAlto - banda)
        return 0xFF000000u;
    uint32_t p = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, m_nFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, m_nAlto - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &p);
    uint8_t tabla[256];
    // The whole table is built for a single pixel, so LeePixeles, which builds it once, is the
    // cheaper way to read many.
    TablaGamma(m_Estados.nBrillo, tabla);
    return (p & 0xFF000000u) | (uint32_t(tabla[(p >> 16) & 0xFF]) << 16) | (uint32_t(tabla[(p >> 8) & 0xFF]) << 8) |
           tabla[p & 0xFF];
}
