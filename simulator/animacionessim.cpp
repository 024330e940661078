// The animation set: registration and loading of the catalogue's clips, their contact frames,
// and the skeleton callbacks that start, step and switch clips.
#include "simulator/animacionessim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ficherodanado.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/lectorbinario.h"

CAnimacionesSim* CAnimacionesSim::s_pActual = nullptr;
CAnimacionesSim::SFabricaMemoria CAnimacionesSim::s_Fabrica;

namespace {
// Bytes of the container header before the skeleton name, and the name's field.
constexpr int kCabeceraAsq = 12;
constexpr int kNombreEsqueletoAsq = 16;

SCatalogoAnimaciones g_CatalogoAnimaciones{g_aCatalogoAnimaciones, kNumAnimacionesCatalogo};

// The clip the skeleton plays now, when it is one of the set's.
CAnimacionSim* ActualAnimSim(CEsqHum& esq)
{
    return ComoAnimacionSim(esq.GetAnimation());
}

// The frame within the current cycle.
int FaseAnimSim(const CEsqHum& esq, const CAnimacionSim& a)
{
    return a.m_nFrames > 0 ? a.FrameCiclico(esq.GetFrameCnt()) : 0;
}

bool FinDeCicloAnimSim(const CEsqHum& esq, const CAnimacionSim& a)
{
    return esq.GetFrameCnt() > 0 && a.m_nFrames > 0 && esq.GetFrameCnt() % a.m_nFrames == 0;
}

// Whether this step went through the frame just after a foot's contact. A running clip moves on
// several frames a tick, so the frame itself may lie behind the one it stopped on: the step takes
// the last frames advanced (at least the one it is on), or a man slowing to a walk would run on
// over his contact frames, a whole cycle and more, and cover a run's ground at a walk.
bool TrasApoyoAnimSim(const CEsqHum& esq, const CAnimacionSim& a, int apoyo)
{
    if (a.m_nFrames <= 0)
        return false;
    const int n = std::clamp(esq.GetFramesAvanzados(), 1, a.m_nFrames);
    const int atras = ((FaseAnimSim(esq, a) - (apoyo + 1)) % a.m_nFrames + a.m_nFrames) % a.m_nFrames;
    return atras < n;
}

bool LibreAnimSim(const CAnimacionSim& a)
{
    return a.m_Cola.bInterrumpible != 0;
}

// A switch answers yes: the next clip's start offset, the current clip's counter and leading foot.
bool ConmutaAnimSim(CEsqHum& esq, CAnimacionSim& actual, int desfase, int pie)
{
    esq.m_nDesfase = desfase;
    esq.m_nPieGuia = pie;
    actual.m_nContador = 0;
    return true;
}

// The start offset and leading foot of the nearest contact: the foot whose contact frame (+ 1)
// lies closer to the current frame.
bool PieCercanoAnimSim(CEsqHum& esq, CAnimacionSim& actual)
{
    const int f = FaseAnimSim(esq, actual);
    const int r = f - (actual.m_nApoyoPieB + 1);
    const int l = f - (actual.m_nApoyoPieA + 1);
    if (std::abs(r) < std::abs(l))
        return ConmutaAnimSim(esq, actual, r, CAnimacionesSim::kPieB);
    return ConmutaAnimSim(esq, actual, l, CAnimacionesSim::kPieA);
}

// The condition of the turning switches: free and turning no more than the skeleton does now, or
// at a cycle end.
bool CondicionGiroAnimSim(const CEsqHum& esq, const CAnimacionSim& actual)
{
    if (LibreAnimSim(actual) && std::fabs(actual.m_Cola.fGiro) <= std::fabs(esq.m_fGiro))
        return true;
    return FinDeCicloAnimSim(esq, actual);
}

// The contact point of the frame when it lies in the clip's window.
void PonerHookAnimSim(CEsqHum& esq, const CAnimacionSim& a)
{
    const int f = esq.GetFrameCnt();
    if (a.GetNumHooks() > 0 && f >= a.GetPrimerContacto() && f <= a.GetUltimoContacto()) {
        esq.m_vHook = a.GetHook(f - a.GetPrimerContacto());
        esq.m_bHook = true;
    } else {
        esq.m_bHook = false;
    }
}
}  // namespace

SCatalogoAnimaciones PonerCatalogoAnimaciones(SCatalogoAnimaciones catalogo)
{
    const SCatalogoAnimaciones previo = g_CatalogoAnimaciones;
    g_CatalogoAnimaciones =
        catalogo.pRegistros && catalogo.nNum > 0 ? catalogo : SCatalogoAnimaciones{g_aCatalogoAnimaciones, kNumAnimacionesCatalogo};
    return previo;
}

SCatalogoAnimaciones CatalogoAnimaciones()
{
    return g_CatalogoAnimaciones;
}

const CAnimacionCatalogo* RegistroCatalogo(int r)
{
    const SCatalogoAnimaciones c = g_CatalogoAnimaciones;
    const CAnimacionCatalogo* t = c.pRegistros ? c.pRegistros : g_aCatalogoAnimaciones;
    const int n = c.pRegistros ? c.nNum : kNumAnimacionesCatalogo;
    return r >= 0 && r < n ? &t[r] : nullptr;
}

void CAnimacionSim::Destruir()
{
    Del();
    m_bCargadaSim = 0;
    m_nIndice = m_nEnlace = -1;
    m_bBase = 0;
    m_nFrames = m_nApoyoPieA = m_nApoyoPieB = 0;
    m_Cola = ColaInfo{-1, 1, 0, 0.0f, 0, 1, 1, 0};
    m_nContador = 0;
}

CAnimacionesSim::CAnimacionesSim()
{
    const FnEsqueletoSim tabla[5][3] = {
        {Arranque, Arranque, Arranque},
        {CambioApoyo, FinCicloOLibre, CercaApoyo},
        {PieCercanoFinCiclo, FinCiclo, FinCiclo},
        {PieCercanoGiro, FinCicloGiro, ApoyoOFinCiclo},
        {PasoFrame, PasoFrame, PasoFrame},
    };
    for (int g = 0; g < 5; ++g) {
        for (int s = 0; s < 3; ++s)
            m_aGrupos[g].apFn[s] = tabla[g][s];
        m_aGrupos[g].nPalabra = g + 1;
        m_aGrupos[g].nCero = 0;
    }
}

CAnimacionesSim::~CAnimacionesSim()
{
    Vaciar();
    if (s_pActual == this)
        s_pActual = nullptr;
}

CAnimacionSim* CAnimacionesSim::Animacion(int i) const
{
    if (i < 0 || i >= NumAnimaciones())
        return nullptr;
    return m_aAnimaciones[static_cast<std::size_t>(i)].get();
}

bool CAnimacionesSim::CrearEsqueleto(const char* nombre)
{
    if (m_pEsqueleto)
        return true;
    auto esq = std::make_unique<CEsqHum>();
    const std::string ruta = std::string("simuldat//") + nombre;
    m_sFicheroEsqueleto = ruta;
    if (!esq->Create(ruta.c_str(), kTamCola, kLongitudRepeticion, kLongFundido))
        return CrearEsqueletoMemoria();
    m_pEsqueleto = std::move(esq);
    return true;
}

void CAnimacionesSim::CalcularApoyos(CAnimacionSim& anim) const
{
    if (!m_pEsqueleto) {
        anim.m_nApoyoPieA = anim.m_nApoyoPieB = 0;
        return;
    }
    anim.m_nApoyoPieB = m_pEsqueleto->FrameMasBajo(anim, CEsqHum::kPieB);
    anim.m_nApoyoPieA = m_pEsqueleto->FrameMasBajo(anim, CEsqHum::kPieA);
}

void CAnimacionesSim::Redimensionar(int n)
{
    if (n < 0)
        n = 0;
    while (NumAnimaciones() > n) {
        m_aAnimaciones.back()->Destruir();
        m_aAnimaciones.pop_back();
    }
    while (NumAnimaciones() < n)
        m_aAnimaciones.push_back(std::make_unique<CAnimacionSim>());
}

void CAnimacionesSim::QuitarAnimacion(int i)
{
    if (i < 0 || i >= NumAnimaciones())
        return;
    m_aAnimaciones[static_cast<std::size_t>(i)]->Destruir();
    m_aAnimaciones.erase(m_aAnimaciones.begin() + i);
}

void CAnimacionesSim::CopiarCargaDe(const CAnimacionesSim& otro)
{
    if (&otro == this)
        return;
    Vaciar();
    m_aAnimaciones.reserve(otro.m_aAnimaciones.size());
    for (const auto& a : otro.m_aAnimaciones)
        m_aAnimaciones.push_back(std::make_unique<CAnimacionSim>(*a));
    m_aRegistro = otro.m_aRegistro;
    if (otro.m_pEsqueleto)
        m_pEsqueleto = std::make_unique<CEsqHum>(*otro.m_pEsqueleto);
    m_sFicheroEsqueleto = otro.m_sFicheroEsqueleto;
    m_nCargadas = otro.m_nCargadas;
    m_nRegistrados = otro.m_nRegistrados;
    m_bRegistroCerrado = otro.m_bRegistroCerrado;
}

void CAnimacionesSim::Vaciar()
{
    m_pEsqueleto.reset();
    m_sFicheroEsqueleto.clear();
    Redimensionar(0);
    m_aRegistro.clear();
    m_nCargadas = 0;
    m_nRegistrados = 0;
    m_bRegistroCerrado = false;
}

bool CAnimacionesSim::CargarAnimacion(const char* ruta, int indice, int enlace, int pies, uint8_t giro, float giroRad,
                                      uint8_t hardware, uint8_t flag1, uint8_t flag2, uint8_t flag3)
{
    if (!m_bRegistroCerrado && m_nRegistrados == 0)
        m_aRegistro.push_back(EntradaAnimacion{flag3, -1});
    if (!flag3)
        return true;
    if (indice < 0 || indice >= NumEntradas())
        return false;
    // The entry says "loaded" only once a clip stands behind it, so that a record whose file is
    // missing or bad is tried again when a figure needs it.
    EntradaAnimacion& e = m_aRegistro[static_cast<std::size_t>(indice)];
    if (e.nObjeto < 0)
        e.bCargada = 0;
    if (!ruta || !CNXFile::ExisteFichero(ruta))
        return CargarDeMemoria(indice, enlace, pies, giro, giroRad, hardware, flag1, flag2);
    // A clip file that is there and does not read (cut short, its skeleton unknown, its frames past
    // its end) is said once, and the figures go on without that clip.
    CNXReadBinaryFile f;
    char nombre[kNombreEsqueletoAsq + 1] = {};
    // The skeleton's name is a file of simuldat itself: one naming a path elsewhere is damage too.
    if (!f.OpenEx(ruta) || !f.Seek(kCabeceraAsq) || f.Read(nombre, kNombreEsqueletoAsq) != kNombreEsqueletoAsq ||
        std::strpbrk(nombre, "/\\:") != nullptr || !CrearEsqueleto(nombre)) {
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }

    const int numero = NumAnimaciones();
    e = EntradaAnimacion{1, numero};
    Redimensionar(numero + 1);
    CAnimacionSim& a = *m_aAnimaciones.back();
    a.SetNumHuesos(m_pEsqueleto->GetNumHuesos());
    if (!a.LoadBinary(f)) {
        QuitarAnimacion(numero);
        e = EntradaAnimacion{0, -1};
        AvisarFicheroDanado(ruta, kDanadoSinContenido);
        return false;
    }
    PrepararClip(a, indice, enlace, pies, giro, giroRad, hardware, flag1, flag2);
    return true;
}

bool CAnimacionesSim::CrearEsqueletoMemoria()
{
    if (m_pEsqueleto)
        return true;
    if (!s_Fabrica.esqueleto)
        return false;
    auto esq = std::make_unique<CEsqHum>();
    if (!s_Fabrica.esqueleto(*esq) || !esq->Creado())
        return false;
    m_pEsqueleto = std::move(esq);
    return true;
}

bool CAnimacionesSim::CargarDeMemoria(int indice, int enlace, int pies, uint8_t giro, float giroRad, uint8_t hardware,
                                      uint8_t flag1, uint8_t flag2)
{
    if (!s_Fabrica.clip || !CrearEsqueletoMemoria())
        return false;
    EntradaAnimacion& e = m_aRegistro[static_cast<std::size_t>(indice)];
    const int numero = NumAnimaciones();
    Redimensionar(numero + 1);
    CAnimacionSim& a = *m_aAnimaciones.back();
    if (!s_Fabrica.clip(indice, a) || !a.Cargada() || a.GetNumHuesos() != m_pEsqueleto->GetNumHuesos()) {
        QuitarAnimacion(numero);
        e = EntradaAnimacion{0, -1};
        return false;
    }
    e = EntradaAnimacion{1, numero};
    PrepararClip(a, indice, enlace, pies, giro, giroRad, hardware, flag1, flag2);
    return true;
}

void CAnimacionesSim::PrepararClip(CAnimacionSim& a, int indice, int enlace, int pies, uint8_t giro, float giroRad,
                                   uint8_t hardware, uint8_t flag1, uint8_t flag2)
{
    a.m_bCargadaSim = 1;
    a.m_nIndice = indice;
    a.m_nEnlace = enlace;
    a.m_bBase = enlace == indice ? 1 : 0;
    a.PrepararPistas();
    a.m_nFrames = a.GetNumFrames();
    const int tipo = a.m_bBase ? 1 : (giro ? 3 : 2);
    a.m_Cola = ColaInfo{indice, hardware, pies, giroRad, giro, flag1, flag2, tipo};
    CalcularApoyos(a);
    a.AnguloCalibracion();
    ++m_nCargadas;
}

void CAnimacionesSim::CargarDiferida(CAnimacionesSim& set, int registro)
{
    const SCatalogoAnimaciones& c = set.m_Catalogo;
    if (!c.pRegistros || registro < 0 || registro >= c.nNum || registro >= set.NumEntradas())
        return;
    const CAnimacionCatalogo& r = c.pRegistros[registro];
    set.CargarAnimacion(r.szFichero, registro, r.nSiguiente, r.nPies, static_cast<uint8_t>(r.bGiro & 0xFF),
                        r.fGiroGrados * 0.017453292f, r.bFundido, r.bInterrumpible, r.bMezcla, 1);
}

CAnimacionSim* CAnimacionesSim::ObtenerAnimacionCargando(int registro)
{
    if (registro < 0 || registro >= NumEntradas())
        return nullptr;
    if (!m_aRegistro[static_cast<std::size_t>(registro)].bCargada && m_pCargaDiferida)
        m_pCargaDiferida(*this, registro);
    const EntradaAnimacion& e = m_aRegistro[static_cast<std::size_t>(registro)];
    return e.bCargada ? Animacion(e.nObjeto) : nullptr;
}

bool CAnimacionesSim::Llamar(int grupo, int slot, CEsqHum& esq, CAnimacionSim* anim)
{
    if (grupo < 1 || grupo > 5 || slot < 0 || slot > 2)
        return false;
    const FnEsqueletoSim fn = m_aGrupos[grupo - 1].apFn[slot];
    return fn ? fn(*this, esq, anim) : false;
}

// ---- start and frame step ----------------------------------------------------------------------

bool CAnimacionesSim::Arranque(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* anim)
{
    if (!anim)
        return false;
    // With an on-demand loader only the root is posed from the first key; the clip's own frames
    // pose the rest as it plays.
    esq.PonPose(*anim, 0, set.m_pCargaDiferida != nullptr);
    esq.SetContadorFundido(0);
    esq.SetAnimationParameters(anim, anim->m_Cola);
    esq.SetAnimation(anim);
    if (!esq.IsEmpty())
        esq.Pop();
    PonerHookAnimSim(esq, *anim);
    return true;
}

bool CAnimacionesSim::PasoFrame(CAnimacionesSim& set, CEsqHum& esq, CAnimacionSim* anim)
{
    CAnimacionSim* actual = set.ObtenerAnimacion(esq.GetInfo().nAnimacion);
    if (!actual)
        actual = anim;
    if (!actual || actual->m_nFrames <= 0)
        return false;
    const int fase = FaseAnimSim(esq, *actual);
    const int paso = esq.GetContadorFundido();
    if (paso < esq.GetLongFundido()) {
        // Cross-fade: the pose moves towards the clip's frame.
        if (paso >= 1 && set.m_pAnotarPaso)
            set.m_pAnotarPaso(esq, paso);
        esq.PonPose(*actual, fase, set.m_bModo2 != 0, true);
        esq.Interpola();
        esq.GetInfo().nTipoEnlace = 4;
    } else {
        if (esq.GetInfo().nTipoEnlace == 4 && !esq.IsEmpty())
            esq.Pop();
        esq.GetInfo().nTipoEnlace = (anim ? anim : actual)->m_Cola.nTipoEnlace;
        esq.PonPose(*actual, fase, set.m_bModo2 != 0);
    }
    const SDespFrame& d = actual->GetDesp(fase);
    esq.m_vDesp = C3DPoint(d.x, d.y, d.z);
    esq.m_fGiro = d.giro;
    PonerHookAnimSim(esq, *actual);
    return true;
}

// ---- switches ----------------------------------------------------------------------------------

bool CAnimacionesSim::CambioApoyo(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim* sig)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !sig || sig->m_nIndice == a->m_nIndice)
        return false;
    if (TrasApoyoAnimSim(esq, *a, a->m_nApoyoPieB) && (sig->m_Cola.nPies & kPieB))
        return ConmutaAnimSim(esq, *a, 0, kPieB);
    if (TrasApoyoAnimSim(esq, *a, a->m_nApoyoPieA) && (sig->m_Cola.nPies & kPieA))
        return ConmutaAnimSim(esq, *a, 0, kPieA);
    return false;
}

bool CAnimacionesSim::FinCicloOLibre(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim*)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !(LibreAnimSim(*a) || FinDeCicloAnimSim(esq, *a)))
        return false;
    return ConmutaAnimSim(esq, *a, 0, 0);
}

bool CAnimacionesSim::CercaApoyo(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim* sig)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !sig || !LibreAnimSim(*a))
        return false;
    const int apoyo = sig->m_Cola.fGiro > 0.0f ? a->m_nApoyoPieB : a->m_nApoyoPieA;
    if (std::abs(FaseAnimSim(esq, *a) - apoyo) >= 5)
        return false;
    return ConmutaAnimSim(esq, *a, 0, 0);
}

bool CAnimacionesSim::PieCercanoFinCiclo(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim* sig)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !FinDeCicloAnimSim(esq, *a))
        return false;
    if (sig && sig->m_Cola.nPies != 0)
        return PieCercanoAnimSim(esq, *a);
    return ConmutaAnimSim(esq, *a, 0, 0);
}

bool CAnimacionesSim::FinCiclo(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim*)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !FinDeCicloAnimSim(esq, *a))
        return false;
    return ConmutaAnimSim(esq, *a, 0, 0);
}

bool CAnimacionesSim::PieCercanoGiro(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim*)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !CondicionGiroAnimSim(esq, *a))
        return false;
    return PieCercanoAnimSim(esq, *a);
}

bool CAnimacionesSim::FinCicloGiro(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim*)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a || !CondicionGiroAnimSim(esq, *a))
        return false;
    return ConmutaAnimSim(esq, *a, 0, 0);
}

bool CAnimacionesSim::ApoyoOFinCiclo(CAnimacionesSim&, CEsqHum& esq, CAnimacionSim*)
{
    CAnimacionSim* a = ActualAnimSim(esq);
    if (!a)
        return false;
    const int apoyo = a->m_Cola.fGiro > 0.0f ? a->m_nApoyoPieA : a->m_nApoyoPieB;
    const bool enApoyo = LibreAnimSim(*a) && FaseAnimSim(esq, *a) == apoyo + 1;
    if (!enApoyo && !FinDeCicloAnimSim(esq, *a))
        return false;
    return ConmutaAnimSim(esq, *a, 0, 0);
}
