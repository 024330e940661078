// The shot director: the shots' steps and ends, the list it plays, and the network record of a shot.
#include "simulator/presentation/directortv.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/lienzo/excepcion.h"
#include "simulator/behaviour/arbitrosim.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/cargador.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

// ---- the subject ----

C3DPoint CSujetoPlano::Suelo() const
{
    if (pJugador)
        return C3DPoint(pJugador->m_fX, pJugador->m_fY, 0.0f);
    if (pOficial)
        return C3DPoint(pOficial->m_vPos.x, pOficial->m_vPos.y, 0.0f);
    return C3DPoint();
}

float CSujetoPlano::Rumbo(const CSimulador* sim) const
{
    if (pJugador)
        return pJugador->m_fRumbo;
    if (pOficial && sim) {
        const C3DPoint d = sim->m_Balon.m_vPos - pOficial->m_vPos;
        if (d.x != 0.0f || d.y != 0.0f)
            return AnguloDesdeVector(d.x, d.y);
    }
    return 0.0f;
}

int CSujetoPlano::Lado() const
{
    if (pJugador)
        return pJugador->m_nEquipo;
    return pOficial ? 2 : 255;
}

int CSujetoPlano::Indice() const
{
    if (pJugador)
        return pJugador->m_nIndice;
    return pOficial ? pOficial->m_nNumero : 255;
}

// ---- one shot ----

void CPlanoTV::CalcularPuntos()
{
    const CSujetoPlano& s = m_Param.sujeto;
    const float t = ANGLE::Normalizar(s.Rumbo(m_pSim) + m_fAngulo);
    const C3DPoint suelo = s.Suelo();
    m_vObjetivo = C3DPoint(suelo.x, suelo.y, 1.0f);
    // Turned about the subject when somebody stands at the eye or between it and him (the
    // team-mates round a scorer), so that the camera is never inside a body nor behind one.
    m_vOjo = OjoDespejado(m_vObjetivo, C3DPoint(m_fDistancia * std::cos(t), m_fDistancia * std::sin(t), m_fAltura));
}

C3DPoint CPlanoTV::OjoDespejado(const C3DPoint& centro, const C3DPoint& base)
{
    auto girado = [&](float giro) {
        const float cg = std::cos(giro), sg = std::sin(giro);
        return centro + C3DPoint(base.x * cg - base.y * sg, base.x * sg + base.y * cg, base.z);
    };
    // An eye in a stand is worse than any number of bodies in front: nothing of the subject shows.
    constexpr int kCosteGradas = 1000;
    auto coste = [&](const C3DPoint& ojo) { return FigurasDelante(ojo) + (OjoEnGradas(ojo) ? kCosteGradas : 0); };
    if (coste(girado(m_fGiroPareja)) > 0) {
        static constexpr float kGiros[] = {0.0f, 3.1415927f, 0.3926991f, -0.3926991f, 2.7488936f, -2.7488936f,
                                           0.7853982f, -0.7853982f, 2.3561945f, -2.3561945f, 1.1780972f,
                                           -1.1780972f, 1.9634954f, -1.9634954f};
        int mejor = -1;
        for (float giro : kGiros) {
            const int c = coste(girado(giro));
            if (mejor < 0 || c < mejor) {
                mejor = c;
                m_fGiroPareja = giro;
            }
            if (c == 0)
                break;
        }
    }
    return girado(m_fGiroPareja);
}

void CPlanoTV::SeguirSujeto(CGFX3DCamera& c)
{
    const C3DPoint suelo = m_Param.sujeto.Suelo();
    if (m_bSueloPrevio) {
        const C3DPoint paso(suelo.x - m_vSueloPrevio.x, suelo.y - m_vSueloPrevio.y, 0.0f);
        // A figure placed elsewhere for a new state is no move to follow.
        if (paso.Modulo2() < 1.0f) {
            c.m_vOjo += paso;
            c.m_vObjetivo += paso;
        }
    }
    const float dx = c.m_vOjo.x - suelo.x, dy = c.m_vOjo.y - suelo.y;
    const float cerca = kCercaniaCorte * m_fDistancia;
    if (dx * dx + dy * dy < cerca * cerca || CuerpoEnOjo(c.m_vOjo)) {
        PonerPuntos(c);
        return;
    }
    c.SetEyeTo(m_vOjo);
    c.SetTargetTo(m_vObjetivo);
}

void CPlanoTV::Seguir(CGFX3DCamera& c, bool deGolpe)
{
    if (deGolpe)
        PonerPuntos(c);
    else
        SeguirSujeto(c);
    m_vSueloPrevio = m_Param.sujeto.Suelo();
    m_bSueloPrevio = 1;
}

void CPlanoTV::AbrirLente(CGFX3DCamera& c)
{
    c.m_bLente = 1;
    c.SetZoom(0.0f);
}

void CPlanoTV::PonerPuntos(CGFX3DCamera& c) const
{
    c.SetEye(m_vOjo);
    c.SetTarget(m_vObjetivo);
}

bool CPlanoTV::OjoEnGradas(const C3DPoint& ojo) const
{
    if (!m_pSim)
        return false;
    return std::fabs(ojo.x) > m_pSim->m_fMitadLargo + kMargenOjoEstadio ||
           std::fabs(ojo.y) > m_pSim->m_fMitadAncho + kMargenOjoEstadio;
}

bool CPlanoTV::LeerSenal(uint8_t* senal)
{
    if (senal && *senal == 1) {
        *senal = 0;
        return true;
    }
    return false;
}

bool CPlanoTV::EsperaAgotada(int ms)
{
    // A cue nobody raises (a sequence the figures skipped) must not hold the camera, and with it
    // the end of the match window, for ever.
    m_nEsperado += ms;
    return m_nEsperado >= kEsperaMaxima;
}

void CPlanoTV::ElegirJugador()
{
    m_pElegido = nullptr;
    if (!m_pSim || m_Param.nLado < 0 || m_Param.nLado > 1)
        return;
    CEquipoSim& e = m_pSim->m_aEquipos[m_Param.nLado];
    const int n = std::min(e.m_nNumJugadores, static_cast<int>(CEquipoSim::kMaxJugadores));
    CJugadorSim* candidatos[CEquipoSim::kMaxJugadores] = {};
    int c = 0;
    for (int i = 0; i < n; ++i)
        if (e.m_aJugadores[i].m_bParadaA)
            candidatos[c++] = &e.m_aJugadores[i];
    if (c == 0)
        m_pElegido = n > 0 ? &e.m_aJugadores[0] : nullptr;
    else
        m_pElegido = candidatos[m_pDirector ? m_pDirector->Azar() % c : 0];
}

void CPlanoTV::PasoTipo()
{
    CGFX3DCamera& c = *m_pDueno;
    const bool primero = m_bPrimero != 0;
    m_bPrimero = 0;
    switch (m_nTipo) {
    case kSeguir:
    case kSeguirBajo:
        if (primero) {
            if (m_nTipo == kSeguir && m_pSim)
                m_pSim->m_bSenalOficial = 0;
            AbrirLente(c);
        }
        if (!m_Param.sujeto.Valido())
            break;
        CalcularPuntos();
        if (m_nTipo == kSeguirBajo) {
            m_vObjetivo.z = 1.7f;
            m_vOjo.z = m_fAltura;
        }
        Seguir(c, primero && m_nTipo == kSeguirBajo);
        break;
    case kSeguirFijo:
        if (primero) {
            if (m_pSim)
                m_pSim->m_bSenalOficial = 1;
            AbrirLente(c);
        }
        if (!m_Param.sujeto.Valido())
            break;
        CalcularPuntos();
        PonerPuntos(c);
        break;
    case kVuelo:
        if (primero) {
            AbrirLente(c);
        }
        break;
    case kJugadorAzar:
        if (primero) {
            ElegirJugador();
            m_Param.sujeto = CSujetoPlano::De(m_pElegido);
        }
        if (!m_Param.sujeto.Valido())
            break;
        CalcularPuntos();
        if (primero)
            AbrirLente(c);
        Seguir(c, primero);
        break;
    case kDosSujetos: {
        if (primero) {
            AbrirLente(c);
            // The referee shows his card at arm's length from the offender: the shot cuts to the
            // pair and keeps up with him as he walks up (three times the camera's usual pace), so
            // that it stands a few metres from them, not still on its way, when the card is up.
            c.SetAngular(kAngularDosSujetos);
        }
        if (!m_Param.sujeto.Valido() || !m_Param.sujeto2.Valido())
            break;
        const C3DPoint a = m_Param.sujeto.Suelo(), b = m_Param.sujeto2.Suelo();
        const C3DPoint d = b - a;
        const float L = d.Modulo();
        // Placed from the pair's line while they stand more than 2 m apart, and at once when the
        // shot starts with them closer (the referee already by the offender): from the line
        // between them, or the way the first faces when they stand on one spot.
        if (L > 2.0f || !m_bOjoPareja) {
            C3DPoint n = d * (1.0f / std::max(L, 1e-6f));
            if (L <= 0.05f) {
                const float rumbo = m_Param.sujeto.Rumbo(m_pSim);
                n = C3DPoint(std::cos(rumbo), std::sin(rumbo), 0.0f);
            }
            // A close shot, as broadcasts show a card: the pair from the waist up, the raised
            // hand in the picture, from as near as keeps both of them in it.
            m_vObjetivo = C3DPoint((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, kAlturaTarjeta);
            m_vOjoPareja = m_vObjetivo + C3DPoint(-n.y, n.x, n.z) * std::max(kDistanciaTarjeta, L + 1.5f);
            m_bOjoPareja = 1;
        }
        if (m_bOjoPareja) {
            // The eye where nobody stands in front of the referee or the player. While the card
            // is up (the pair within 2 m) the eye keeps its place about the pair unless somebody
            // walks in front.
            m_vOjo = OjoDespejado(m_vObjetivo, m_vOjoPareja - m_vObjetivo);
            if (primero)
                PonerPuntos(c);
            c.SetEyeTo(m_vOjo);
            c.SetTargetTo(m_vObjetivo);
        }
        break;
    }
    case kPanoramica:
        // The pan moves eye and target the same 0.01 x speed metres every step, placed at once
        // so that the line-up passes at that steady rate.
        if (primero) {
            if (m_pSim)
                m_pSim->m_bPresentacion = 1;
            c.SetTarget(C3DPoint(-11.5f, 0.0f, 1.5f));
            c.SetEye(C3DPoint(-11.5f, 3.0f, 1.5f));
        } else {
            c.SetTarget(C3DPoint(c.m_vObjetivo.x + m_fValorA, 0.0f, 1.5f));
            c.SetEye(C3DPoint(c.m_vOjo.x + m_fValorA, 3.0f, 1.5f));
        }
        // The players it passes are presented.
        if (m_pSim)
            m_pSim->m_fPresentacionX = c.m_vObjetivo.x;
        break;
    case kMantener:
        c.m_bLente = 1;
        c.SetZoom(c.m_fZoomDestino);
        c.SetEye(c.m_vOjoDestino);
        c.SetTarget(c.m_vObjetivoDestino);
        c.SetAngular(c.m_fAngular);
        break;
    case kZoomLento: {
        c.m_bLente = 1;
        c.SetEye(c.m_vOjoDestino);
        c.SetTarget(c.m_vObjetivoDestino);
        const float z = c.m_fZoom;
        if (z < m_fValorA)
            c.SetZoom(m_fValorA);
        else if (z < m_fValorB)
            c.SetZoom(z + 0.15f);
        else
            c.SetZoom(c.m_fZoomDestino);
        break;
    }
    default: break;  // kind 4: placed when it became current
    }
}

bool CPlanoTV::CuerpoEnOjo(const C3DPoint& ojo) const
{
    if (!m_pSim)
        return false;
    auto cerca = [&](float x, float y) { return (x - ojo.x) * (x - ojo.x) + (y - ojo.y) * (y - ojo.y) < 0.36f; };
    for (const CEquipoSim& e : m_pSim->m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            if (e.m_aJugadores[i].m_bEnCampo && cerca(e.m_aJugadores[i].m_fX, e.m_aJugadores[i].m_fY))
                return true;
    if (cerca(m_pSim->m_Arbitro.m_vPos.x, m_pSim->m_Arbitro.m_vPos.y))
        return true;
    for (const CLinierSim& l : m_pSim->m_aLinieres)
        if (cerca(l.m_vPos.x, l.m_vPos.y))
            return true;
    return false;
}

int CPlanoTV::FigurasDelante(const C3DPoint& ojo) const
{
    if (!m_pSim)
        return 0;
    const void* sujetos[2] = {m_Param.sujeto.pJugador ? static_cast<const void*>(m_Param.sujeto.pJugador)
                                                      : static_cast<const void*>(m_Param.sujeto.pOficial),
                              m_Param.sujeto2.pJugador ? static_cast<const void*>(m_Param.sujeto2.pJugador)
                                                       : static_cast<const void*>(m_Param.sujeto2.pOficial)};
    const C3DPoint vistos[2] = {m_Param.sujeto.Suelo(), m_Param.sujeto2.Suelo()};
    const int numVistos = m_Param.sujeto2.Valido() ? 2 : 1;
    int n = 0;
    auto mirar = [&](const void* quien, float x, float y) {
        if (quien == sujetos[0] || (numVistos == 2 && quien == sujetos[1]))
            return;
        // A body where the eye is.
        if ((x - ojo.x) * (x - ojo.x) + (y - ojo.y) * (y - ojo.y) < 0.36f) {
            ++n;
            return;
        }
        for (int k = 0; k < numVistos; ++k) {
            const C3DPoint& v = vistos[k];
            // Within 0.6 m of the ground line from the eye to him, and nearer the eye.
            const float dx = v.x - ojo.x, dy = v.y - ojo.y;
            const float largo2 = dx * dx + dy * dy;
            if (largo2 < 1e-6f)
                continue;
            const float t = ((x - ojo.x) * dx + (y - ojo.y) * dy) / largo2;
            const float largo = std::sqrt(largo2);
            if (t <= 0.0f || t * largo > largo - 0.5f)
                continue;
            const float ex = ojo.x + dx * t - x, ey = ojo.y + dy * t - y;
            // Within 0.6 m of that line; and a body well nearer the eye than him (1.5 m or more)
            // within the frame's near part too, half a metre more for every metre out from the eye:
            // a team-mate running past a low eye a metre to the side filled a third of the picture.
            const float delante = t * largo;
            const float holgura = delante < largo - 1.5f ? 0.6f + 0.5f * delante : 0.6f;
            if (ex * ex + ey * ey < holgura * holgura) {
                ++n;
                return;
            }
        }
    };
    for (const CEquipoSim& e : m_pSim->m_aEquipos)
        for (int i = 0; i < e.m_nNumJugadores; ++i)
            if (e.m_aJugadores[i].m_bEnCampo)
                mirar(&e.m_aJugadores[i], e.m_aJugadores[i].m_fX, e.m_aJugadores[i].m_fY);
    mirar(&m_pSim->m_Arbitro, m_pSim->m_Arbitro.m_vPos.x, m_pSim->m_Arbitro.m_vPos.y);
    for (const CLinierSim& l : m_pSim->m_aLinieres)
        mirar(&l, l.m_vPos.x, l.m_vPos.y);
    return n;
}

void CPlanoTV::Paso(int ms)
{
    if (!m_pDueno)
        return;
    CGFX3DCamera& c = *m_pDueno;
    c = m_Camara;
    PasoTipo();
    c.Tick(ms);
    m_Camara = c;
    const bool espera = m_nDuracion == -1;
    switch (m_nTipo) {
    case kSeguir:
    case kSeguirBajo:
    case kFijo:
    case kDosSujetos:
    case kMantener:
        if (espera) {
            m_nTranscurrido = LeerSenal(m_Param.pSenal) || EsperaAgotada(ms) ? 0 : -1;
            return;
        }
        break;
    case kJugadorAzar:
        if (espera) {
            m_nTranscurrido = (m_pElegido && m_pElegido->m_bParadaB) || EsperaAgotada(ms) ? 0 : -1;
            return;
        }
        break;
    case kVuelo:
        // The walk-out waits for the flight to pass most of its points (all of them once it ends).
        if (m_pSim)
            m_pSim->m_nPasoCamaraInicio = c.m_pVuelo ? c.m_nPuntoVuelo : m_pSim->PuntosVueloInicio() + 1;
        if (!c.m_pVuelo && c.m_nVuelo == 0)
            m_nTranscurrido = m_nDuracion + 1;
        return;
    case kPanoramica:
        if (c.m_vObjetivo.x >= 11.5f) {
            m_nTranscurrido = m_nDuracion + 1;
            if (m_pSim)
                m_pSim->m_bPresentacion = 0;
        } else {
            m_nTranscurrido = m_nDuracion;
        }
        return;
    default: break;
    }
    m_nTranscurrido += ms;
}

// ---- the director ----

CDirectorTV::~CDirectorTV()
{
    Vaciar();
}

void CDirectorTV::Vaciar()
{
    for (CPlanoTV* p = m_pPrimero; p;) {
        CPlanoTV* s = p->m_pSiguiente;
        delete p;
        p = s;
    }
    m_pPrimero = m_pActual = nullptr;
}

void CDirectorTV::Empezar(CGFX3DCamera* dueno)
{
    Vaciar();
    m_bNuevo = 1;
    m_pDueno = dueno;
}

int CDirectorTV::NumPlanos() const
{
    int n = 0;
    for (const CPlanoTV* p = m_pPrimero; p; p = p->m_pSiguiente)
        ++n;
    return n;
}

int CDirectorTV::Azar()
{
    m_nAzar = m_nAzar * 214013u + 2531011u;
    return static_cast<int>((m_nAzar >> 16) & 0x7FFFu);
}

void CDirectorTV::Activar(CPlanoTV& p)
{
    // A shot takes the camera over where it is: it glides on from there, or places itself.
    ++m_nPlanosEmpezados;
    if (m_pDueno)
        p.m_Camara = *m_pDueno;
    CGFX3DCamera& c = p.m_Camara;
    switch (p.m_nTipo) {
    case CPlanoTV::kVuelo:
        c.m_pVuelo = m_pSim && m_pSim->m_Estadio.Creado() ? &m_pSim->m_Estadio : nullptr;
        c.m_nPuntoVuelo = 0;
        c.m_nVuelo = c.m_pVuelo ? 1 : 0;
        break;
    case CPlanoTV::kFijo:
        CPlanoTV::AbrirLente(c);
        c.SetEye(p.m_Param.vOjo);
        c.SetTarget(p.m_Param.vObjetivo);
        break;
    default: break;
    }
}

CPlanoTV& CDirectorTV::AnadirPlano(int duracion, int tipo, const SParametrosPlano& param)
{
    CPlanoTV* p = new (std::nothrow) CPlanoTV;
    if (!p)
        CGFXException::SinMemoria();
    p->m_nDuracion = duracion;
    p->m_nTranscurrido = 0;
    p->m_nTipo = tipo;
    p->m_pDueno = m_pDueno;
    p->m_pSim = m_pSim;
    p->m_pDirector = this;
    p->m_Param = param;
    if (m_pDueno)
        p->m_Camara = *m_pDueno;
    switch (tipo) {
    case CPlanoTV::kSeguir:
    case CPlanoTV::kSeguirBajo:
    case CPlanoTV::kDosSujetos: p->m_bDeslizar = 1; break;
    case CPlanoTV::kPanoramica: p->m_fValorA = param.fVelocidad * 0.01f; break;
    case CPlanoTV::kZoomLento:
        p->m_fValorA = param.fCotaInferior;
        p->m_fValorB = param.fCotaSuperior;
        break;
    default: break;
    }
    if (tipo == CPlanoTV::kSeguir || tipo == CPlanoTV::kSeguirFijo || tipo == CPlanoTV::kJugadorAzar ||
        tipo == CPlanoTV::kSeguirBajo) {
        p->m_fAngulo = param.fAngulo;
        p->m_fDistancia = param.fDistancia;
        p->m_fAltura = param.fAltura;
    }
    if (!m_pPrimero) {
        m_pPrimero = m_pActual = p;
        Activar(*p);
    } else {
        CPlanoTV* u = m_pPrimero;
        while (u->m_pSiguiente)
            u = u->m_pSiguiente;
        u->m_pSiguiente = p;
    }
    return *p;
}

void CDirectorTV::EnviarActual()
{
    const CPlanoTV& p = *m_pActual;
    CMensajePlanoRed r;
    r.nTipo = static_cast<uint8_t>(p.m_nTipo);
    switch (p.m_nTipo) {
    case CPlanoTV::kSeguir:
    case CPlanoTV::kSeguirFijo:
    case CPlanoTV::kJugadorAzar:
    case CPlanoTV::kSeguirBajo:
        r.nLado = static_cast<uint8_t>(p.m_Param.sujeto.Lado());
        r.nIndice = static_cast<uint8_t>(p.m_Param.sujeto.Indice());
        r.fAngulo = ANGLE::Normalizar(p.m_fAngulo);
        r.fDistancia = p.m_fDistancia;
        r.fAltura = p.m_fAltura;
        break;
    case CPlanoTV::kVuelo: r.nDuracion = p.m_nDuracion; break;
    case CPlanoTV::kDosSujetos:
        r.nLado = static_cast<uint8_t>(p.m_Param.sujeto2.Lado());
        r.nIndice = static_cast<uint8_t>(p.m_Param.sujeto2.Indice());
        break;
    case CPlanoTV::kFijo:
    case CPlanoTV::kMantener:
    case CPlanoTV::kZoomLento:
        r.vPunto1 = p.m_Camara.m_vOjoDestino;
        r.vPunto2 = p.m_Camara.m_vObjetivoDestino;
        if (p.m_nTipo == CPlanoTV::kZoomLento) {
            r.fAltura = p.m_fValorA;
            r.fDistancia = p.m_fValorB;
        }
        break;
    default: break;
    }
    uint8_t datos[CMensajePlanoRed::kBytes];
    r.Empaquetar(m_pSim ? m_pSim->m_nTickPartido : 0u, datos);
    // In sequence: the followers queue a shot by its tick among the states of that tick, and an
    // unsequenced one would overtake them (they would then be dropped as older than the shot).
    if (m_pSim && m_pSim->m_pSesionRed)
        m_pSim->m_pSesionRed->Enviar(datos, CMensajePlanoRed::kBytes);
    ++m_nEnviados;
}

int CDirectorTV::Avanzar(int ms)
{
    if (!m_pActual) {
        if (m_pDueno)
            m_pDueno->m_nVuelo = 0;
        return 0;
    }
    m_pActual->m_pDueno = m_pDueno;
    m_pActual->Paso(ms);
    if (m_bNuevo && m_pSim && m_pSim->m_nRolRed == 1) {
        m_bNuevo = 0;
        EnviarActual();
    }
    if (m_pActual->m_nTranscurrido <= m_pActual->m_nDuracion)
        return 1;
    m_pActual = m_pActual->m_pSiguiente;
    if (m_pActual) {
        m_bNuevo = 1;
        Activar(*m_pActual);
    }
    return 1;
}

// ---- the network record ----

namespace {

void Poner32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t Leer32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void PonerFloat(uint8_t* p, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    Poner32(p, v);
}

float LeerFloat(const uint8_t* p)
{
    const uint32_t v = Leer32(p);
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

bool TipoConocido(int t)
{
    switch (t) {
    case 0: case 1: case 2: case 4: case 5: case 8: case 12: case 13: case 14: case 15: case 16: return true;
    default: return false;
    }
}

}  // namespace

void CMensajePlanoRed::Empaquetar(uint32_t pasoRed, uint8_t* s) const
{
    std::memset(s, 0, kBytes);
    Poner32(s, kTipoMensaje);
    Poner32(s + 4, pasoRed);
    uint8_t* r = s + 8;
    r[0] = nTipo;
    PonerFloat(r + 4, fAltura);
    PonerFloat(r + 8, fDistancia);
    PonerFloat(r + 12, fAngulo);
    r[16] = nLado;
    r[17] = nIndice;
    Poner32(r + 20, static_cast<uint32_t>(nDuracion));
    const float puntos[6] = {vPunto1.x, vPunto1.y, vPunto1.z, vPunto2.x, vPunto2.y, vPunto2.z};
    for (int i = 0; i < 6; ++i)
        PonerFloat(r + 24 + 4 * i, puntos[i]);
    r[48] = bSaquePortero;
}

bool CMensajePlanoRed::Desempaquetar(const uint8_t* datos, int longitud, CMensajePlanoRed& salida, uint32_t& paso)
{
    if (!datos || longitud != kBytes || (Leer32(datos) & 0x7Fu) != kTipoMensaje)
        return false;
    const uint8_t* r = datos + 8;
    CMensajePlanoRed m;
    m.nTipo = r[0];
    m.fAltura = LeerFloat(r + 4);
    m.fDistancia = LeerFloat(r + 8);
    m.fAngulo = LeerFloat(r + 12);
    m.nLado = r[16];
    m.nIndice = r[17];
    m.nDuracion = static_cast<int32_t>(Leer32(r + 20));
    float puntos[6];
    for (int i = 0; i < 6; ++i)
        puntos[i] = LeerFloat(r + 24 + 4 * i);
    m.vPunto1 = C3DPoint(puntos[0], puntos[1], puntos[2]);
    m.vPunto2 = C3DPoint(puntos[3], puntos[4], puntos[5]);
    m.bSaquePortero = r[48];
    if (!TipoConocido(m.nTipo) || !std::isfinite(m.fAltura) || !std::isfinite(m.fDistancia) ||
        !std::isfinite(m.fAngulo))
        return false;
    for (float f : puntos)
        if (!std::isfinite(f))
            return false;
    salida = m;
    paso = Leer32(datos + 4);
    return true;
}
