// Shared pieces of the continental cup tests: hand-made clubs for the league countries' qualifier
// lists, the default entrants and the countries of the places table; fakes of the UEFA cup, of the
// prize and notice hooks; a day driver that forces the results between the two passes.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../competitions/paises_prueba.h"
#include "../competitions/prueba_comun.h"
#include "comun/dias_copa.h"
#include "comun/registro_bytes.h"
#include "comun/tarjetas_copa.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/europa/copaeuropa.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"

// What the prize and notice hooks received.
struct CRegistroEuropa : CRegistroCopa<CRegistroEuropa, float> {
    std::vector<std::pair<uint16_t, uint32_t>> avisos;  // club, notice type
    // The cups' round notices: club, cup, 'E' out, 'P' through, 'F' into the final.
    std::vector<std::tuple<uint16_t, int32_t, char>> avisosCopa;
    int AvisosCopa(uint16_t equipo, int32_t copa, char tipo) const
    {
        int n = 0;
        for (const auto& a : avisosCopa)
            n += std::get<0>(a) == equipo && std::get<1>(a) == copa && std::get<2>(a) == tipo ? 1 : 0;
        return n;
    }
    static void AnotarAvisoCopa(CCompeticion* c, uint16_t equipo, char tipo)
    {
        Actual()->avisosCopa.emplace_back(equipo, c ? c->GetId() : 0, tipo);
    }
    int Avisos(uint16_t equipo, uint32_t tipo) const
    {
        int n = 0;
        for (const auto& a : avisos)
            n += a.first == equipo && a.second == tipo ? 1 : 0;
        return n;
    }
};

// A UEFA cup that only records what the champions' cup hands it.
class CUEFAPrueba : public CCompeticionPrueba, public CReceptorCopaEuropa {
public:
    explicit CUEFAPrueba(int32_t id = 5000) : CCompeticionPrueba(id) {}
    void RecibirTablasCopaEuropa(CPlazasEuropeas* pPlazas, CClasificadosPorPais* pClasificados) override
    {
        m_pPlazas = pPlazas;
        m_pClasificados = pClasificados;
        ++m_nTablas;
    }
    void RecibirEliminadosPrevia(const CListaIds& equipos) override { m_Eliminados.Copiar(equipos); }
    void RecibirTercerosLiguilla(const CListaIds& equipos) override { m_Terceros.Copiar(equipos); }

    CPlazasEuropeas* m_pPlazas = nullptr;
    CClasificadosPorPais* m_pClasificados = nullptr;
    int m_nTablas = 0;
    CListaIds m_Eliminados, m_Terceros;
};

class PruebaEuropa : public PruebaCopaForzada<CRegistroEuropa> {
protected:
    // Clubs of the places table's countries: 20000 + 20 x country + k.
    static uint16_t ClubPais(int pais, int k) { return static_cast<uint16_t>(20000 + 20 * pais + k); }

    void SetUp() override
    {
        PruebaCopaForzada::SetUp();
        EnlaceAvisosCopa().m_pEliminacion = [](CCompeticion* c, uint16_t e) { CRegistroEuropa::AnotarAvisoCopa(c, e, 'E'); };
        EnlaceAvisosCopa().m_pPaseRonda = [](CCompeticion* c, uint16_t e) { CRegistroEuropa::AnotarAvisoCopa(c, e, 'P'); };
        EnlaceAvisosCopa().m_pFinal = [](CCompeticion* c, uint16_t e) { CRegistroEuropa::AnotarAvisoCopa(c, e, 'F'); };
        EnlacePartido().m_pEnviarAviso = [](CEquipo* e, uint32_t tipo) {
            CRegistroEuropa::Actual()->avisos.emplace_back(static_cast<uint16_t>(e->m_nId), tipo);
        };
        // The qualifier lists' clubs with their countries.
        CClasificadosPorPais listas;
        for (uint16_t pais : CClasificadosPorPais::kPaises) {
            std::vector<uint16_t> ids;
            for (int i = 0; listas.GetClasificado(pais, i); ++i)
                ids.push_back(listas.GetClasificado(pais, i));
            m_paises.Pais(pais, ids);
        }
        // The default entrants that are not in those lists: country 99.
        for (const uint16_t* l : {CCopaEuropa::kPreviaDefecto, CCopaEuropa::kSegundaRondaDefecto, CCopaEuropa::kLiguillaDefecto}) {
            const int n = l == CCopaEuropa::kPreviaDefecto ? 28 : (l == CCopaEuropa::kSegundaRondaDefecto ? 18 : 16);
            for (int i = 0; i < n; ++i)
                if (!m_paises.m_equipos.ExisteEquipo(l[i]))
                    m_paises.m_equipos.Anadir(l[i]).pais = 99;
        }
        // Eight clubs for each country of the places table.
        CPlazasEuropeas plazas;
        for (const CPlazaPais& p : plazas.GetTabla(CPlazasEuropeas::kCopaEuropa)) {
            std::vector<uint16_t> ids;
            for (int k = 0; k < 8; ++k)
                ids.push_back(ClubPais(p.m_nPais, k));
            m_paises.Pais(p.m_nPais, ids);
        }
        m_paises.m_nNumPaises = 120;
    }
    // Team records (ids ascending) for the clubs that need one; those in `humanos` get an office.
    void Registros(std::vector<uint16_t> ids, const std::set<uint16_t>& humanos)
    {
        RegistrosCopa(std::move(ids), humanos, [](CEquipo& e) { e.m_nCompeticion = CCopaEuropa::kId; });
    }

    CPaisesPrueba m_paises;
};

// The update file `disco` of a continental cup: `a`, champion 303, writes its record there; a new
// cup `b` of the kind (ready, `campeonSinLeer` its champion) refuses a copy cut to half and keeps
// the file, leaves another cup's record `otro` under the shared prefix where it is, and reads its
// own record and deletes the file.
template <class Copa>
void ComprobarFicheroActualizacion(Copa& a, Copa& b, const std::filesystem::path& disco, const std::filesystem::path& carpeta,
                                   const std::vector<uint8_t>& otro, uint16_t campeonSinLeer)
{
    a.m_nCampeon = 303;
    const auto bytes = RegistroEnBytes(a, carpeta, "a.bin");
    ASSERT_TRUE(a.EscribirActualizacion());
    ASSERT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(BytesDe(disco), bytes);

    auto corto = bytes;
    corto.resize(bytes.size() / 2);
    EscribirBytesEn(disco, corto);
    EXPECT_FALSE(b.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(b.GetCampeon(), campeonSinLeer);

    EscribirBytesEn(disco, otro);
    EXPECT_TRUE(b.LeerActualizacion());
    EXPECT_EQ(BytesDe(disco), otro);

    EscribirBytesEn(disco, bytes);
    EXPECT_TRUE(b.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(b.GetCampeon(), 303);
    EXPECT_EQ(RegistroEnBytes(b, carpeta, "b.bin"), bytes);
}

// A damaged copy of a saved record: a byte changed, or the record cut short.
struct CDanoRegistro {
    const char* nombre;
    size_t posicion;  // byte changed, or the length kept when `corto`
    uint8_t valor;
    bool corto;
};

// Each damaged copy of `bien`, written to a file of the game folder behind one byte of something
// else, is refused by a new cup of the kind, which leaves the file where the record began.
template <class Copa>
void ComprobarRegistrosDanados(const std::vector<uint8_t>& bien, const std::filesystem::path& carpeta,
                               const std::vector<CDanoRegistro>& casos)
{
    for (const CDanoRegistro& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto bytes = bien;
        if (caso.corto)
            bytes.resize(caso.posicion);
        else
            bytes[caso.posicion] = caso.valor;
        // A byte before the record, so that the restored position is not simply the start.
        ComprobarRegistroTrasPrefijo<Copa>(bytes, carpeta, {0x55}, caso.nombre);
    }
}

// The draws a continental cup shows while this lives: each draw screen's title, round, cup, clubs,
// the ties it shows (first and second legs) and the day it came up. The screens' link takes them in
// place of the screen (answered 915) and is put back as it was when this goes.
class CSorteosVistos {
public:
    struct SSorteo {
        std::string titulo, subtitulo;
        int32_t competicion;
        int equipos;
        std::vector<CPartido> ida, vuelta;
        CNXDate fecha;
    };
    std::vector<SSorteo> sorteos;

    CSorteosVistos() : m_Antes(EnlacePantallasComp())
    {
        Activo() = this;
        EnlacePantallasComp().m_pMostrarSorteo = [](const CDatosSorteo& d, int& r) {
            const int n = d.m_nEquipos / 2;
            Activo()->sorteos.push_back({d.m_szTitulo ? d.m_szTitulo : "", d.m_szSubtitulo ? d.m_szSubtitulo : "",
                                         d.m_nCompeticion, d.m_nEquipos, std::vector<CPartido>(d.m_pIda, d.m_pIda + n),
                                         std::vector<CPartido>(d.m_pVuelta, d.m_pVuelta + n),
                                         *CContextoJuego::m_pFechaActual});
            r = 915;
            return true;
        };
    }
    ~CSorteosVistos()
    {
        EnlacePantallasComp() = m_Antes;
        Activo() = nullptr;
    }
    CSorteosVistos(const CSorteosVistos&) = delete;
    CSorteosVistos& operator=(const CSorteosVistos&) = delete;

private:
    static CSorteosVistos*& Activo()
    {
        static CSorteosVistos* activo = nullptr;
        return activo;
    }
    CEnlacePantallasComp m_Antes;
};

// A draw a test expects: the round's name (the screen writes it in capitals), its clubs, its day and
// the cup's round whose ties it shows.
struct SSorteoEsperado {
    const char* subtitulo;
    int equipos;
    CNXDate fecha;
    int ronda;
};

// The draws seen, one for each expected in order: the round in capitals, its clubs and day, and
// the ties the round then plays (the first legs as drawn, the second legs the other way round).
template <class Copa>
void ComprobarSorteosVistos(const CSorteosVistos& vistos, const std::vector<SSorteoEsperado>& esperados, const Copa& c)
{
    ASSERT_EQ(vistos.sorteos.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); ++k) {
        const SSorteoEsperado& e = esperados[k];
        const CSorteosVistos::SSorteo& s = vistos.sorteos[k];
        SCOPED_TRACE(e.subtitulo);
        std::string mayusculas = e.subtitulo;
        CharUpperA(mayusculas.data());
        EXPECT_EQ(s.subtitulo, mayusculas);
        EXPECT_EQ(s.equipos, e.equipos);
        EXPECT_TRUE(s.fecha == e.fecha);
        for (int i = 0; i < e.equipos / 2; ++i) {
            EXPECT_EQ(s.ida[i].m_nLocal, c.m_Partidos[e.ronda][i].m_nLocal) << i;
            EXPECT_EQ(s.ida[i].m_nVisitante, c.m_Partidos[e.ronda][i].m_nVisitante) << i;
            EXPECT_EQ(s.vuelta[i].m_nLocal, c.m_Partidos[e.ronda][i].m_nVisitante) << i;
            EXPECT_NE(s.ida[i].m_nLocal, 0) << i;
        }
    }
}
