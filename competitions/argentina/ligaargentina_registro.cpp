// The Argentine first division's saved record ("LIGA1A") and its update file.
#include <cstring>
#include <memory>

#include "competitions/actualizacion.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/registrolistas.h"
#include "core/registroflujo.h"
#include "platform/lienzo/lectorbinario.h"

namespace {
constexpr uint16_t kLigaArgMaxEquipos = 64;     // a record with more teams is refused
constexpr uint16_t kLigaArgMaxLiguilla = 190;  // matches of a mini-league of all 20 teams

void LigaArgEscribirIds(CNXOutputStream& f, const CLista<uint16_t>& l, int n)
{
    for (int i = 0; i < n; ++i)
        f.WriteOrThrow(static_cast<uint16_t>(i < l.GetNum() ? l[i] : 0));
}

void LigaArgLeerIds(CNXInputStream& f, CLista<uint16_t>& l, int n)
{
    l.SetSize(n);
    for (uint16_t& v : l)
        f.ReadOrThrow(v);
}

void LigaArgLeerCuenta(CNXInputStream& f, uint16_t& n, uint16_t maximo)
{
    f.ReadOrThrow(n);
    if (n > maximo)
        throw 1;
}
}  // namespace

void CLigaArgentina::EscribirTorneo(CNXOutputStream& f, const CTorneo& t) const
{
    f.WriteOrThrow(static_cast<uint16_t>(t.m_aLiguilla.GetNum()));
    for (const CPartido& p : t.m_aLiguilla)
        p.Guardar(f);
    f.WriteOrThrow(static_cast<uint16_t>(t.m_aFechasLiguilla.GetNum()));
    for (const CNXDate& d : t.m_aFechasLiguilla)
        d.Escribir(f);
    f.WriteOrThrow(static_cast<uint16_t>(t.m_aEmpatados.GetNum()));
    for (uint16_t e : t.m_aEmpatados)
        f.WriteOrThrow(e);
    RegistroListas::EscribirPartidoOpcional(f, t.m_pFinal);
    t.m_FechaFinal.Escribir(f);
}

void CLigaArgentina::LeerTorneo(CNXInputStream& f, CTorneo& t)
{
    uint16_t n = 0;
    LigaArgLeerCuenta(f, n, kLigaArgMaxLiguilla);
    t.m_aLiguilla.RemoveAll();
    t.m_aLiguilla.SetSize(n);
    for (CPartido& p : t.m_aLiguilla)
        p.Cargar(f);
    LigaArgLeerCuenta(f, n, kLigaArgMaxLiguilla);
    t.m_aFechasLiguilla.RemoveAll();
    t.m_aFechasLiguilla.SetSize(n);
    for (CNXDate& d : t.m_aFechasLiguilla)
        d.Leer(f);
    LigaArgLeerCuenta(f, n, kLigaArgMaxEquipos);
    t.m_aEmpatados.RemoveAll();
    for (int i = 0; i < n; ++i) {
        uint16_t e = 0;
        f.ReadOrThrow(e);
        t.m_aEmpatados.Anadir(e);
    }
    RegistroListas::LeerPartidoOpcional(f, t.m_pFinal);
    t.m_FechaFinal.Leer(f);
}

bool CLigaArgentina::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, kEtiqueta, static_cast<int>(std::strlen(kEtiqueta)));
        f.WriteOrThrow(static_cast<uint8_t>(m_bEquipos ? 1 : 0));
        const uint16_t n = m_nNumEquipos;
        f.WriteOrThrow(n);
        LigaArgEscribirIds(f, m_aEquipos, n);
        LigaArgEscribirIds(f, m_aOrden, n);
        LigaArgEscribirIds(f, m_aAzar, n);
        LigaArgEscribirIds(f, m_aReservado, n);
        if (m_aPartidos.GetNum() != m_nNumJornadas * m_nPorJornada)
            throw 1;
        for (const CPartido& p : m_aPartidos)
            p.Guardar(f);
        for (int i = 0; i < m_nNumJornadas; ++i)
            (i < kJornadas ? m_aFechasJornada[i] : CNXDate()).Escribir(f);
        for (uint16_t v : {m_Apertura.m_nCampeon, m_Clausura.m_nCampeon, m_Apertura.m_nSegundo, m_Clausura.m_nSegundo,
                           m_Apertura.m_nTercero, m_Clausura.m_nTercero, m_nTerceroReservado})
            f.WriteOrThrow(v);
        EscribirTorneo(f, m_Apertura);
        EscribirTorneo(f, m_Clausura);
        RegistroListas::EscribirPartidoOpcional(f, m_pDesempate);
        m_FechaReservada.Escribir(f);
        m_FechaDesempate.Escribir(f);
        f.WriteOrThrow(m_nLocalDesempate);
        f.WriteOrThrow(m_nVisitanteDesempate);
        for (const uint16_t* bloque : {m_anAscienden, m_anDescienden, m_anDescendidos})
            for (int i = 0; i < 4; ++i)
                f.WriteOrThrow(bloque[i]);
        if (!m_ClasificadosA.Guardar(f) || !m_ClasificadosB.Guardar(f))
            throw 1;
        for (const CHistorialPromedio& h : m_aHistorial)
            for (uint16_t v : {h.m_nEquipo, h.m_nPartidos1, h.m_nPuntos1, h.m_nPartidos2, h.m_nPuntos2})
                f.WriteOrThrow(v);
    });
}

bool CLigaArgentina::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, kEtiqueta, static_cast<int>(std::strlen(kEtiqueta)));
        uint8_t equipos = 0;
        f.ReadOrThrow(equipos);
        uint16_t n = 0;
        f.ReadOrThrow(n);
        if (n < 2 || n % 2 != 0 || n > kLigaArgMaxEquipos)
            throw 1;
        // The lists must be in the record before anything is sized for them.
        if (f.GetSize() - f.GetPosition() < static_cast<int32_t>(n) * 8)
            throw 1;
        if (n != m_nNumEquipos || m_aPartidos.GetNum() == 0) {
            m_nNumEquipos = n;
            if (!PrepararTemporada(false))
                throw 1;
        }
        m_bEquipos = equipos == 1;
        LigaArgLeerIds(f, m_aEquipos, n);
        LigaArgLeerIds(f, m_aOrden, n);
        LigaArgLeerIds(f, m_aAzar, n);
        LigaArgLeerIds(f, m_aReservado, n);
        for (CPartido& p : m_aPartidos)
            p.Cargar(f);
        for (int i = 0; i < m_nNumJornadas; ++i) {
            CNXDate d;
            d.Leer(f);
            if (i < kJornadas)
                m_aFechasJornada[i] = d;
        }
        SincronizarFechas();
        for (uint16_t* v : {&m_Apertura.m_nCampeon, &m_Clausura.m_nCampeon, &m_Apertura.m_nSegundo, &m_Clausura.m_nSegundo,
                            &m_Apertura.m_nTercero, &m_Clausura.m_nTercero, &m_nTerceroReservado})
            f.ReadOrThrow(*v);
        LeerTorneo(f, m_Apertura);
        LeerTorneo(f, m_Clausura);
        RegistroListas::LeerPartidoOpcional(f, m_pDesempate);
        m_FechaReservada.Leer(f);
        m_FechaDesempate.Leer(f);
        f.ReadOrThrow(m_nLocalDesempate);
        f.ReadOrThrow(m_nVisitanteDesempate);
        for (uint16_t* bloque : {m_anAscienden, m_anDescienden, m_anDescendidos})
            for (int i = 0; i < 4; ++i)
                f.ReadOrThrow(bloque[i]);
        if (!m_ClasificadosA.Cargar(f) || !m_ClasificadosB.Cargar(f))
            throw 1;
        for (CHistorialPromedio& h : m_aHistorial)
            for (uint16_t* v : {&h.m_nEquipo, &h.m_nPartidos1, &h.m_nPuntos1, &h.m_nPartidos2, &h.m_nPuntos2})
                f.ReadOrThrow(*v);
    });
}

bool CLigaArgentina::LeerActualizacion()
{
    // Without a record of its own: the calendar of the team list.
    return LeerActualizacionOPropia(
        *this, kEtiqueta, "LIG1A", m_nNumeroFichero,
        [](CCompeticion& c) { static_cast<CLigaArgentina&>(c).PrepararTemporada(false); },
        [] { return std::make_unique<CLigaArgentina>(); },
        [this] { return m_bEquipos && GenerarCalendarioDesdeEquipos(); });
}

bool CLigaArgentina::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, "LIG1A", m_nNumeroFichero))
        return false;
    return PrepararTemporada(true);
}
