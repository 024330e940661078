// The shared division's saved record, update file and season change.
#include <memory>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/pequenos/ligapais.h"
#include "competitions/registrocampos.h"
#include "competitions/registrolistas.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"

// ---- Saved record ----

template <class Paso>
void CLigaPais::CamposRegistro(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    CamposCabeceraLiga(r, m_datos.m_szEtiqueta, 7, EtiquetaBase());
    // A record of another team count would not fit the division's lists.
    if constexpr (kLee)
        if (m_nNumEquipos != m_datos.m_nNumEquipos)
            throw 1;
    if (EsPrimera()) {
        r.Campo(m_aPlazasCampeones);
        r.Campo(m_aPlazasIntertoto);
        for (int i = 0; i < (m_datos.m_Europa.m_nUEFA > 3 ? 4 : 3); ++i)
            r.Campo(m_aPlazasUEFA[i]);
        r.Campo(m_aDescendidos);
        r.Campo(m_aReservaFinal);
        r.Fecha(m_FechaReserva);
        r.Cierre(m_bTituloDecidido, m_nPlazasUEFA);
    } else {
        r.Campo(m_aAscendidos);
        r.Fecha(m_FechaReserva);
    }
    for (int i = 0; i < DesempatesGuardados(); ++i) {
        CDesempate& d = m_aDesempates[i];
        if constexpr (kLee) {
            // Any flag byte but 0 reads as a match present.
            uint8_t hay = 0;
            r.Campo(hay);
            delete d.m_pPartido;
            d.m_pPartido = nullptr;
            if (hay != 0) {
                auto p = std::make_unique<CPartido>();
                r.Partido(*p);
                d.m_pPartido = p.release();
            }
            r.Fecha(d.m_Fecha);
        } else {
            d.Escribir(r.Flujo());
        }
    }
}

void CLigaPais::EscribirRegistro(CNXOutputStream& f) { CamposRegistro(CEscrituraCompeticion(f)); }
void CLigaPais::LeerRegistro(CNXInputStream& f) { CamposRegistro(CLecturaCompeticion(f)); }

bool CLigaPais::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { EscribirRegistro(f); });
}

bool CLigaPais::Cargar(CNXInputStream& f)
{
    if (!f.IsOpen())
        return false;
    // The record is read into a fresh division first: a wrong tag, a short read or a wrong count
    // leave this one as it was.
    const int32_t inicio = f.GetPosition();
    std::unique_ptr<CLigaPais> prueba(CrearVacia());
    if (!IntentarRegistro(f, [&] { prueba->LeerRegistro(f); }))
        return false;
    f.Seek(inicio);
    return IntentarRegistro(f, [&] { LeerRegistro(f); });
}

// ---- Season change ----

bool CLigaPais::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    const int k = m_datos.m_nIntercambio;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        // Without the other division in the game nobody is exchanged: the same clubs play again.
        auto* pareja = dynamic_cast<CLigaPais*>(Entorno::Competicion(m_datos.m_nPareja));
        auto r = std::make_unique<CIntercambioDivisiones>();
        GetOrdenJornada(r->m_aEquipos, m_nNumJornadas - 1);
        if (pareja) {
            CLigaPais& primera = EsPrimera() ? *this : *pareja;
            CLigaPais& segunda = EsPrimera() ? *pareja : *this;
            for (int i = 0; i < k; ++i) {
                r->m_aBajan[i] = primera.m_aDescendidos[i];
                r->m_aSuben[i] = segunda.m_aAscendidos[i];
            }
        }
        if (EsPrimera()) {
            // The places go to the continental cups that are in the game (an empty place is none). A
            // club the world does not know as one of this country's goes only through the qualifier
            // lists below, which the champions' cup reads for a country that handed nobody.
            const int pais = m_datos.m_nPais;
            auto dar = [pais](CCompeticion* c, int lista, uint16_t t) {
                if (auto* e = dynamic_cast<CConEntrantesEuropa*>(c); e && t && Entorno::PaisDeEquipo(t) == pais)
                    e->AnadirEntrante(lista, t);
            };
            CCompeticion* cl = Entorno::Competicion(IdComp::kCopaEuropa);
            CCompeticion* uefa = Entorno::Competicion(IdComp::kCopaUEFA);
            CCompeticion* intertoto = Entorno::Competicion(IdComp::kCopaIntertoto);
            for (int i = 0; i < m_datos.m_Europa.m_nCampeones; ++i)
                dar(cl, i < m_datos.m_Europa.m_nCampeonesGrupos ? 0 : 1, m_aPlazasCampeones[i]);
            for (int i = 0; i < m_datos.m_Europa.m_nUEFA; ++i)
                dar(uefa, 0, m_aPlazasUEFA[i]);
            dar(intertoto, 0, m_aPlazasIntertoto[0]);
            if (m_datos.m_Europa.m_nIntertoto > 1)
                dar(intertoto, 1, m_aPlazasIntertoto[1]);
            if (auto* receptor = dynamic_cast<CConClasificados*>(cl))
                if (CClasificadosPorPais* listas = receptor->GetClasificadosPorPais()) {
                    CListaIds clasificados;
                    for (int i = 0; i < m_datos.m_Europa.m_nCampeones; ++i)
                        if (m_aPlazasCampeones[i])
                            clasificados.Anadir(m_aPlazasCampeones[i]);
                    for (int i = 0; i < m_datos.m_Europa.m_nUEFA; ++i)
                        if (m_aPlazasUEFA[i])
                            clasificados.Anadir(m_aPlazasUEFA[i]);
                    for (int i = 0; i < m_datos.m_Europa.m_nIntertoto; ++i)
                        if (m_aPlazasIntertoto[i])
                            clasificados.Anadir(m_aPlazasIntertoto[i]);
                    listas->PonerClasificados(m_datos.m_nPais, clasificados);
                }
            m_aPlazasCampeones[4] = 0;
        }
        *ppTraspaso = r.release();
        return true;
    }
    std::unique_ptr<CIntercambioDivisiones> r(static_cast<CIntercambioDivisiones*>(*ppTraspaso));
    *ppTraspaso = nullptr;
    if (!r)
        return false;
    CListaIdsEquipo nuevo = r->m_aEquipos;
    const int n = nuevo.GetNum();
    if (n < 2 * k)
        return false;
    bool intercambio = false;
    for (int j = 0; j < k; ++j)
        intercambio = intercambio || r->m_aBajan[j] || r->m_aSuben[j];
    if (!intercambio) {
        // The same clubs in their final order.
    } else if (EsPrimera()) {
        // Down: their places empty and move to the end; up: they take those places in order.
        for (uint16_t& t : nuevo)
            if (EnLista(t, r->m_aBajan, k))
                t = 0;
        FinTemporada::VaciosAlFinal(nuevo, k);
        for (int j = 0; j < k; ++j)
            nuevo[n - k + j] = r->m_aBajan[j];
        for (int j = 0; j < k; ++j)
            if (r->m_aBajan[j] && r->m_aSuben[j])
                for (uint16_t& t : nuevo)
                    if (t == r->m_aBajan[j])
                        t = r->m_aSuben[j];
    } else {
        // Up: their places empty and move to the start; down: they take them, the last first.
        for (uint16_t& t : nuevo)
            if (EnLista(t, r->m_aSuben, k))
                t = 0;
        FinTemporada::VaciosAlPrincipio(nuevo, k);
        for (int j = 0; j < k; ++j)
            nuevo[j] = r->m_aSuben[j];
        for (int j = 0; j < k; ++j)
            if (r->m_aBajan[j] && r->m_aSuben[j])
                for (uint16_t& t : nuevo)
                    if (t == r->m_aSuben[j])
                        t = r->m_aBajan[k - 1 - j];
    }
    CListaIdsEquipo anteriores;
    for (int i = 0; i < GetNumEquipos(); ++i)
        anteriores.Anadir(GetEquipo(i));
    // Every club checked before anything changes: no empty place, no club twice, every fixture's
    // club in the old order.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (nuevo[i] == nuevo[j])
                return false;
    if (!CalendarioRepartible(nuevo, anteriores))
        return false;
    LimpiarFinTemporada();
    BorrarDesempates(0, DesempatesGuardados());
    m_bCalendario = false;
    if (!PonerEquipos(nuevo.GetNum(), nuevo.GetDatos()) || !RepartirCalendario(nuevo, anteriores))
        return false;
    if (m_nNumEquipos == m_datos.m_nNumEquipos) {
        CLista<CNXDate> fechas;
        FechasFijas(fechas);
        FechasDeTemporada(fechas.GetDatos(), fechas.GetNum());
    }
    if (m_datos.m_bAvanzaDesempate)
        m_FechaReserva = FechaConCalendario(m_datos.m_FechaDesempate);
    return true;
}
