// CFechasConvocatoria: reading the call-up dates, the call-up step with its
// call-ups, and the new four-year cycle.
#include "core/fechasconvocatoria.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/formato.h"
#include "core/incidencia.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/flujo.h"
#include "platform/lienzo/lectorbinario.h"


// Keeps a chain of call-up dates, each with its national teams, and a table of names the teams
// refer to by index. Cargar fills both from the data file through Leer, and Escribir writes the
// layout that Leer takes. Avanzar moves the current date on to the next one not yet past, where
// Convocar gives the chosen players a CIncidencia; when no date is left, NuevoCiclo shifts the
// chain four years. The object owns the dates and names, while m_pActual only points into the
// chain.
void CFechasConvocatoria::Liberar()
{
    while (m_pPrimera) {
        CFechaConvocatoria* siguiente = m_pPrimera->m_pSiguiente;
        delete m_pPrimera;
        m_pPrimera = siguiente;
    }
    if (m_ppszNombres) {
        for (int i = 0; i < m_nNumNombres; ++i)
            delete[] m_ppszNombres[i];
        delete[] m_ppszNombres;
        m_ppszNombres = nullptr;
    }
    m_nNumNombres = 0;
    m_nNumFechas = 0;
    m_pActual = nullptr;
}

const char* CFechasConvocatoria::GetNombre(int indice) const
{
    if (!m_ppszNombres || indice < 0 || indice >= m_nNumNombres || !m_ppszNombres[indice])
        return "";
    return m_ppszNombres[indice];
}

bool CFechasConvocatoria::Cargar()
{
    // Emptied before the open, so a file that cannot be opened leaves no dates of an earlier load
    // behind.
    Liberar();
    char ruta[64];
    std::snprintf(ruta, sizeof(ruta), "dbdat\\FECHCONV.%u", static_cast<unsigned>(kNumero));
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta))
        return FicheroIlegible(ruta);
    // A file that does not read whole to its last byte is damaged: the game goes on without
    // call-up dates rather than with part of them, and says so.
    if (Leer(f) && f.GetPosition() == f.GetSize())
        return true;
    Liberar();
    AvisarFicheroDanado(ruta, kDanadoSinContenido);
    return false;
}

// A false answer leaves what was read so far in the object; Cargar clears it afterwards.
bool CFechasConvocatoria::Leer(CNXInputStream& f)
{
    Liberar();
    try {
        uint8_t nombres = 0;
        f.ReadOrThrow(nombres);
        // The pointers start null, and a file with no names still gets a table of one entry.
        m_ppszNombres = new (std::nothrow) char*[nombres > 0 ? nombres : 1]();
        if (!m_ppszNombres)
            CGFXException::SinMemoria();
        for (int i = 0; i < nombres; ++i) {
            uint8_t largo = 0;
            f.ReadOrThrow(largo);
            char* nombre = new (std::nothrow) char[largo + 1u];
            if (!nombre)
                CGFXException::SinMemoria();
            m_ppszNombres[i] = nombre;
            // The count grows as soon as the string is in the table, so Liberar frees the names
            // already allocated when a later read fails.
            m_nNumNombres = static_cast<uint8_t>(i + 1);
            if (largo > 0)
                f.ReadOrThrow(nombre, largo);
            nombre[largo] = '\0';
        }
        uint16_t fechas = 0;
        f.ReadOrThrow(fechas);
        CFechaConvocatoria* ultima = nullptr;
        for (int i = 0; i < fechas; ++i) {
            CFechaConvocatoria* entrada = NuevoObjeto<CFechaConvocatoria>();
            if (ultima)
                ultima->m_pSiguiente = entrada;
            else
                m_pPrimera = entrada;
            // The entry is linked before its fields are read; if a read throws, it is already in
            // the chain and Liberar deletes it.
            ultima = entrada;
            m_nNumFechas = static_cast<uint16_t>(i + 1);
            entrada->m_Fecha.Leer(f);
            if (!entrada->m_Fecha.EsValida())
                return false;
            uint8_t selecciones = 0;
            f.ReadOrThrow(selecciones);
            for (int k = 0; k < selecciones; ++k) {
                CSeleccionConvocada s;
                f.ReadOrThrow(s.m_nPais);
                f.ReadOrThrow(s.m_nNombre);
                // A national team whose name is not in the file cannot be
                // shown or called: it is left out.
                if (s.m_nNombre >= m_nNumNombres)
                    continue;
                entrada->m_aSelecciones.Insert(0, s);  // kept in the reverse of the file's order
            }
            // Counted from the list and not from the file's byte, since teams with an unknown name
            // were left out.
            entrada->m_nNumSelecciones = static_cast<uint8_t>(entrada->m_aSelecciones.GetNum());
        }
        CNXDate actual;
        actual.Leer(f);
        // The current date is stored by value and found again in the chain; the zero date, or one
        // that matches no entry, means no current date.
        m_pActual = actual.EsValida() ? BuscarFecha(actual) : nullptr;
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

void CFechasConvocatoria::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nNumNombres);
    for (int i = 0; i < m_nNumNombres; ++i) {
        const char* nombre = m_ppszNombres && m_ppszNombres[i] ? m_ppszNombres[i] : "";
        // The length is stored in one byte, so a longer name is cut to 255 characters.
        const size_t largo = std::min<size_t>(std::strlen(nombre), 255);
        f.WriteOrThrow(static_cast<uint8_t>(largo));
        if (largo > 0)
            f.WriteOrThrow(nombre, static_cast<int>(largo));
    }
    f.WriteOrThrow(m_nNumFechas);
    for (const CFechaConvocatoria* e = m_pPrimera; e; e = e->m_pSiguiente) {
        e->m_Fecha.Escribir(f);
        const int n = e->m_aSelecciones.GetNum();
        f.WriteOrThrow(static_cast<uint8_t>(n));
        // The list holds them in the reverse of the file's order.
        for (int k = n - 1; k >= 0; --k) {
            f.WriteOrThrow(e->m_aSelecciones[k].m_nPais);
            f.WriteOrThrow(e->m_aSelecciones[k].m_nNombre);
        }
    }
    // With no current date the zero date is written, which Leer finds invalid and turns back into
    // null.
    CNXDate actual;
    if (m_pActual)
        actual = m_pActual->m_Fecha;
    actual.Escribir(f);
}

// The chains change hands whole, so each m_pActual still points into the chain that travels with
// it.
void CFechasConvocatoria::Intercambiar(CFechasConvocatoria& otra)
{
    std::swap(m_ppszNombres, otra.m_ppszNombres);
    std::swap(m_nNumNombres, otra.m_nNumNombres);
    std::swap(m_nNumFechas, otra.m_nNumFechas);
    std::swap(m_pPrimera, otra.m_pPrimera);
    std::swap(m_pActual, otra.m_pActual);
}

CFechaConvocatoria* CFechasConvocatoria::BuscarFecha(const CNXDate& fecha) const
{
    for (CFechaConvocatoria* e = m_pPrimera; e; e = e->m_pSiguiente)
        if (e->m_Fecha == fecha)
            return e;
    return nullptr;
}

void CFechasConvocatoria::Avanzar()
{
    if (!m_pPrimera)
        return;
    const CNXDate hoy = FechaHoy();
    // The search starts after the current date, so a date already called up is not taken again.
    CFechaConvocatoria* e = m_pActual ? m_pActual->m_pSiguiente : m_pPrimera;
    // The compare is strict: a date that falls today is still taken, while earlier ones are passed
    // over without call-ups.
    while (e && e->m_Fecha < hoy)
        e = e->m_pSiguiente;
    if (e) {
        m_pActual = e;
        Convocar();
        return;
    }
    NuevoCiclo();
    m_pActual = m_pPrimera;
}

void CFechasConvocatoria::Convocar()
{
    if (!m_pActual || !CContextoJuego::m_pListaJugadores)
        return;
    // The best players of every national team of the date come from one walk over the players,
    // before any is called up: a team's call-ups change no player's nationality, injury or
    // skills, all that the choice of a later team reads, so each team gets the players its own
    // turn would choose.
    const CLista<CSeleccionConvocada>& selecciones = m_pActual->m_aSelecciones;
    const int n = selecciones.GetNum();
    std::vector<uint8_t> naciones(static_cast<std::size_t>(n));
    std::vector<CLista<CJugador*>> mejores(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        naciones[static_cast<std::size_t>(i)] = selecciones[i].m_nPais;
    CContextoJuego::m_pListaJugadores->MejoresDePaises(naciones.data(), n, mejores.data(), kConvocadosPorSeleccion);
    for (int i = 0; i < n; ++i) {
        const CSeleccionConvocada& s = selecciones[i];
        for (CJugador* j : mejores[static_cast<std::size_t>(i)]) {
            CEquipo* equipo = EquipoDeJugador(j);
            if (!equipo)
                continue;
            int convocados = 0;
            // Counted afresh for each player, so call-ups given earlier in this loop count towards
            // the club's limit. A squad member with an incidence of any origin counts too.
            for (const CJugador* otro : equipo->m_aPlantilla)
                if (otro->m_pIncidencia)
                    ++convocados;
            // Only this player is passed over; the next ones of the national team may belong to
            // clubs still under the limit.
            if (convocados >= kMaxConvocadosEquipo)
                continue;
            CIncidencia* incidencia = NuevoObjeto<CIncidencia>();
            incidencia->m_Fecha = m_pActual->m_Fecha;
            incidencia->m_nIndice = s.m_nNombre;
            j->SetIncidencia(incidencia);
        }
    }
}

void CFechasConvocatoria::NuevoCiclo()
{
    // True means the date at hand is paired with the one after it. In an odd month the pairs are
    // first and second, third and fourth; in an even month the first date stays alone and the
    // pairs begin at the second.
    bool marca = FechaHoy().GetMonth() % 2 == 1;
    for (CFechaConvocatoria* e = m_pPrimera; e; e = e->m_pSiguiente) {
        const int antes = e->m_Fecha.DiaSemana();
        e->m_Fecha.SumarAnos(4);
        // Keeps the weekday by moving to its nearest occurrence. Saturday 2 September 2000 (5)
        // becomes Thursday 2 September 2004 (3), so t is 2 and the date ends on Saturday the 4th.
        // From a Monday (0) to a Saturday (5) t is -5, and adding 7 gives the same two days
        // forward.
        const int t = antes - e->m_Fecha.DiaSemana();
        if (t >= -3 && t <= 3)
            e->m_Fecha.SumarDias(t);
        else if (t > 3)
            e->m_Fecha.SumarDias(t - 7);
        else
            e->m_Fecha.SumarDias(t + 7);
        // The second date of a pair, already moved in time, only sets the mark for the next pair.
        if (!marca) {
            marca = true;
            continue;
        }
        if (CFechaConvocatoria* siguiente = e->m_pSiguiente)
            for (CSeleccionConvocada& s : e->m_aSelecciones)
                for (CSeleccionConvocada& otra : siguiente->m_aSelecciones) {
                    // Teams of the two dates are matched by name index. On a draw of 50 or more
                    // they exchange country codes, while the names stay where they are.
                    if (otra.m_nNombre != s.m_nNombre)
                        continue;
                    if (Azar(100) >= 50) {
                        const uint8_t pais = s.m_nPais;
                        s.m_nPais = otra.m_nPais;
                        otra.m_nPais = pais;
                        break;
                    }
                }
        marca = false;
    }
}
