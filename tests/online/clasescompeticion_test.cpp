// The competition data classes of an online game on the sample world, a few weeks into its
// season: a competition and its views with their match records cut by view, the list as a whole,
// the competitions by their entrants, the page table and a team's calendar, and bodies that do not
// read whole or claim more than they hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "comun/temporadas_mundo.h"
#include "entorno_clases.h"
#include "core/cargabasedatos.h"
#include "core/competicionesequipossolo.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/paginascompeticion.h"
#include "core/partido.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

class ClasesCompeticion : public PruebaClasesOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmpezarTemporada());
        CNXDate& fecha = *CContextoJuego::m_pFechaActual;
        // Five weeks into the league, so that matches have results and events (at most 150 days).
        CNXDate hasta;
        Lista().Buscar(1000)->GetPrimeraFecha(hasta);
        hasta.SumarDias(35);
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.NuevaTemporada();
        equipos.m_bTemporadaEnCurso = 1;
        for (int dia = 0; dia < 150 && fecha < hasta; ++dia, fecha.SumarDias(1))
            JugarDiaComoElJuego(fecha);
        CContextoJuego::m_bPartidaOnline = 1;
    }
    void TearDown() override
    {
        CContextoJuego::m_bPartidaOnline = 0;
        CContextoJuego::m_bClienteOnline = 0;
        PruebaTemporadasMundo::TearDown();
    }
    template <class T>
    static std::vector<uint8_t> Cuerpo(uint32_t clave = 0)
    {
        T t;
        t.SetClave(clave);
        bool ok = false;
        std::vector<uint8_t> b = Escribir(t, &ok);
        EXPECT_TRUE(ok) << T::kNombreClase;
        return b;
    }
    // The competition's whole saved record.
    static std::vector<uint8_t> Registro(CCompeticion& c)
    {
        CFlujoMemoria f;
        EXPECT_TRUE(c.Guardar(f));
        return f.Bytes();
    }
    // A league club.
    uint16_t Club(int i) { return Lista().Buscar(1000)->GetEquipo(i); }
};

template <class T>
std::vector<uint8_t> CuerpoVista(uint32_t id)
{
    T t;
    t.SetClave(id);
    CFlujoMemoria f;
    EXPECT_TRUE(t.EscribirDatos(f)) << T::kNombreClase;
    return f.Bytes();
}

template <class T>
bool LeerVista(const std::vector<uint8_t>& b, int32_t& posicion)
{
    T t;
    CNXReadBinaryFile f;
    f.OpenMemory(b.data(), static_cast<int32_t>(b.size()));
    const bool ok = t.LeerDatos(f);
    posicion = f.GetPosition();
    return ok && t.GetClave() == 1000;
}

// A competition and its six views: the key, then the record, whose match records travel cut by the
// class being streamed; every view reads back whole and writes the same bytes again, and the
// current class is none again afterwards.
TEST_F(ClasesCompeticion, LasVistasCortanLosPartidosSegunLaClase)
{
    struct Vista {
        const char* nombre;
        FabricaVTDA clase;
        EFormaPartido forma;
        std::vector<uint8_t> (*escribir)(uint32_t);
        bool (*leer)(const std::vector<uint8_t>&, int32_t&);
    };
    const Vista kVistas[] = {
        {"CVTDACompeticion", FabricaDe<CVTDACompeticion>(), EFormaPartido::Completa, CuerpoVista<CVTDACompeticion>,
         LeerVista<CVTDACompeticion>},
        {"CVTDACompeticionClasificacion", FabricaDe<CVTDACompeticionClasificacion>(), EFormaPartido::Clasificacion,
         CuerpoVista<CVTDACompeticionClasificacion>, LeerVista<CVTDACompeticionClasificacion>},
        {"CVTDACompeticionGoleadores", FabricaDe<CVTDACompeticionGoleadores>(), EFormaPartido::Goleadores,
         CuerpoVista<CVTDACompeticionGoleadores>, LeerVista<CVTDACompeticionGoleadores>},
        {"CVTDACompeticionPorteros", FabricaDe<CVTDACompeticionPorteros>(), EFormaPartido::Goleadores,
         CuerpoVista<CVTDACompeticionPorteros>, LeerVista<CVTDACompeticionPorteros>},
        {"CVTDACompeticionResultados", FabricaDe<CVTDACompeticionResultados>(), EFormaPartido::Resumen,
         CuerpoVista<CVTDACompeticionResultados>, LeerVista<CVTDACompeticionResultados>},
        {"CVTDACompeticionProgresoLiga", FabricaDe<CVTDACompeticionProgresoLiga>(), EFormaPartido::Resumen,
         CuerpoVista<CVTDACompeticionProgresoLiga>, LeerVista<CVTDACompeticionProgresoLiga>},
        {"CVTDACompeticionProgresoTemporadas", FabricaDe<CVTDACompeticionProgresoTemporadas>(),
         EFormaPartido::Resumen, CuerpoVista<CVTDACompeticionProgresoTemporadas>,
         LeerVista<CVTDACompeticionProgresoTemporadas>},
    };
    CCompeticion& liga = *Lista().Buscar(1000);
    std::vector<CPartido*> jugados;
    for (int j = 0; j < liga.GetNumJornadas(0); ++j) {
        CListaPunterosPartido partidos;
        liga.GetPartidosJornada(0, partidos, j);
        for (CPartido* p : partidos)
            if (p && p->m_bJugado)
                jugados.push_back(p);
    }
    ASSERT_GE(jugados.size(), 4u) << "the league has played matches";
    const std::vector<uint8_t> entero = Registro(liga);
    size_t tamano[5] = {};
    InstalarFormasPartidoVTDA();
    for (const Vista& v : kVistas) {
        // The class's form of a match record.
        SetClaseOnlineActual(v.clase);
        EXPECT_EQ(FormaPartidoActual(), v.forma) << v.nombre;
        SetClaseOnlineActual(nullptr);
        const std::vector<uint8_t> cuerpo = v.escribir(1000);
        EXPECT_EQ(GetClaseOnlineActual(), nullptr) << v.nombre;
        ASSERT_GE(cuerpo.size(), 4u);
        EXPECT_EQ(cuerpo[0] | cuerpo[1] << 8, 1000) << v.nombre;
        const size_t t = cuerpo.size();
        size_t& visto = tamano[static_cast<int>(v.forma)];
        if (visto) {
            EXPECT_EQ(t, visto) << v.nombre << ": views of one form send as much";
        }
        visto = t;
        int32_t posicion = 0;
        ASSERT_TRUE(v.leer(cuerpo, posicion)) << v.nombre;
        EXPECT_EQ(posicion, static_cast<int32_t>(t)) << v.nombre;
        EXPECT_EQ(v.escribir(1000), cuerpo) << v.nombre;
        EXPECT_EQ(GetClaseOnlineActual(), nullptr) << v.nombre;
    }
    const auto form = [&](EFormaPartido f) { return tamano[static_cast<int>(f)]; };
    EXPECT_EQ(form(EFormaPartido::Completa), entero.size() + 4) << "the whole competition is its saved record";
    EXPECT_LT(form(EFormaPartido::Clasificacion), form(EFormaPartido::Resumen));
    EXPECT_LT(form(EFormaPartido::Resumen), form(EFormaPartido::Goleadores)) << "played matches have events";
    EXPECT_LT(form(EFormaPartido::Goleadores), form(EFormaPartido::Completa));
    // Outside an online game every class streams the whole record.
    CContextoJuego::m_bPartidaOnline = 0;
    EXPECT_EQ(CuerpoVista<CVTDACompeticionClasificacion>(1000).size(), entero.size() + 4);
    CContextoJuego::m_bPartidaOnline = 1;

    // An id the list lacks: the key alone and false; the reader reads nothing after it.
    CVTDACompeticionResultados nadie;
    nadie.SetClave(7777);
    bool ok = true;
    EXPECT_EQ(Escribir(nadie, &ok).size(), 4u);
    EXPECT_FALSE(ok);
    std::vector<uint8_t> otra = CuerpoVista<CVTDACompeticionResultados>(1000);
    otra[0] = 0x61;  // 7777
    otra[1] = 0x1E;
    int32_t posicion = 0;
    CVTDACompeticionResultados r;
    EXPECT_FALSE(Leer(r, otra, &posicion));
    EXPECT_EQ(posicion, 4);
    EXPECT_EQ(r.GetClave(), 7777u);

    // A body that does not read whole leaves the competition as it was.
    const std::vector<uint8_t> completo = CuerpoVista<CVTDACompeticion>(1000);
    for (size_t n : {size_t{5}, completo.size() / 3, completo.size() / 2, completo.size() - 1}) {
        std::vector<uint8_t> corto(completo.begin(), completo.begin() + static_cast<long>(n));
        CVTDACompeticion c;
        EXPECT_FALSE(Leer(c, corto)) << n;
        EXPECT_EQ(Registro(liga), entero) << "cut at " << n;
    }
}

// The whole list reads back over the receiver's list; the competition being processed is found
// again; a list cut short or naming a competition the factory does not know leaves the list as it
// was.
TEST_F(ClasesCompeticion, LaListaEntera)
{
    const std::vector<uint8_t> cuerpo = Cuerpo<CVTDAListaCompeticiones>();
    CFlujoMemoria guardada;
    ASSERT_TRUE(Lista().Guardar(guardada));
    ASSERT_EQ(cuerpo.size(), guardada.Bytes().size() + 4);
    EXPECT_EQ(cuerpo[0], Lista().GetNum());

    CContextoJuego::m_pCompeticionActual = Lista().Buscar(1000);
    CVTDAListaCompeticiones l;
    ASSERT_TRUE(Leer(l, cuerpo));
    ASSERT_NE(CContextoJuego::m_pCompeticionActual, nullptr);
    EXPECT_EQ(CContextoJuego::m_pCompeticionActual, Lista().Buscar(1000)) << "the new object of the same id";
    EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1000);
    EXPECT_EQ(Cuerpo<CVTDAListaCompeticiones>(), cuerpo);
    // Without one: none, and the reference takes the list's first competition.
    CContextoJuego::m_pCompeticionActual = nullptr;
    ASSERT_TRUE(Leer(l, cuerpo));
    EXPECT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
    EXPECT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, Lista().Buscar(0)->GetId());

    std::vector<uint8_t> desconocida = cuerpo;
    desconocida[8] = 0x0F;  // the first competition's id becomes 1000 + 15 * 256, no competition's
    for (const std::vector<uint8_t>& malo :
         {std::vector<uint8_t>(cuerpo.begin(), cuerpo.begin() + static_cast<long>(cuerpo.size() / 2)), desconocida}) {
        CVTDAListaCompeticiones m;
        EXPECT_FALSE(Leer(m, malo));
        EXPECT_EQ(Cuerpo<CVTDAListaCompeticiones>(), cuerpo) << "the list as it was";
    }
}

// Every competition by its entrants: one entry per competition however often it comes, every
// entrant with its group (255 outside the groups), and an id search that falls back to the first
// entry.
TEST_F(ClasesCompeticion, CompeticionesPorEquiposUnaEntradaPorCompeticion)
{
    const std::vector<uint8_t> cuerpo = Cuerpo<CVTDACompeticionEquiposSolo>();
    CListaCompeticionesEquiposSolo& lista = *CContextoJuego::m_pCompeticionesOnline;
    for (int vez = 0; vez < 2; ++vez) {
        CVTDACompeticionEquiposSolo e;
        int32_t posicion = 0;
        ASSERT_TRUE(Leer(e, cuerpo, &posicion));
        EXPECT_EQ(posicion, static_cast<int32_t>(cuerpo.size()));
    }
    ASSERT_EQ(lista.GetNum(), Lista().GetNum()) << "received twice, one entry per competition";
    bool fueraDeGrupo = false;
    for (int i = 0; i < Lista().GetNum(); ++i) {
        CCompeticion* c = Lista().Buscar(i);
        const CCompeticionEquiposSolo& s = lista[i];
        EXPECT_EQ(s.m_nId, static_cast<uint32_t>(c->GetId()));
        CNXDate primera;
        EXPECT_EQ(s.m_FechaInicial, c->GetPrimeraFecha(primera));
        ASSERT_EQ(s.m_aEquipos.GetNum(), c->GetNumEquipos()) << c->GetId();
        ASSERT_EQ(s.m_aGrupos.GetNum(), c->GetNumEquipos());
        for (int k = 0; k < c->GetNumEquipos(); ++k) {
            EXPECT_EQ(s.m_aEquipos[k], c->GetEquipo(k));
            const int grupo = c->GetGrupoDeEquipo(c->GetEquipo(k));
            EXPECT_EQ(s.m_aGrupos[k], grupo < 0 ? 255 : grupo) << c->GetId() << " " << k;
            fueraDeGrupo = fueraDeGrupo || grupo < 0;
        }
    }
    EXPECT_TRUE(fueraDeGrupo) << "some entrant is in no group";
    EXPECT_EQ(lista.Buscar(Lista().Buscar(2)->GetId()), &lista[2]);
    EXPECT_EQ(lista.Buscar(1), &lista[1]) << "a value below the count is a position";
    EXPECT_EQ(lista.Buscar(9999), &lista[0]) << "an absent id gives the first entry";
    EXPECT_EQ(lista.Buscar(-1), nullptr);

    // Counts beyond the bytes left are refused before anything is sized or changed.
    const std::vector<uint8_t> kMentiras[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3},
        {1, 0, 0, 0, 0xE8, 3, 0, 0, 1, 1, 0xD0, 7, 0xFF, 0xFF, 0xFF, 0x0F, 1, 0, 0, 0, 0},
    };
    for (const std::vector<uint8_t>& m : kMentiras) {
        CVTDACompeticionEquiposSolo e;
        EXPECT_FALSE(Leer(e, m));
        EXPECT_EQ(lista.GetNum(), Lista().GetNum());
        EXPECT_EQ(lista[0].m_aEquipos.GetNum(), Lista().Buscar(0)->GetNumEquipos());
    }
}

// The page table: one record per sub-competition with the fourth flag equal to the second; the
// receiver's table becomes exactly what came, field by field.
TEST_F(ClasesCompeticion, LaTablaDePaginas)
{
    const std::vector<uint8_t> cuerpo = Cuerpo<CVTDACompeticionDialogos>();
    int registros = 0;
    for (int i = 0; i < Lista().GetNum(); ++i)
        registros += Lista().Buscar(i)->GetNumGrupos();
    ASSERT_EQ(cuerpo.size(), 2u + 12u * static_cast<size_t>(registros));
    EXPECT_EQ(cuerpo[0] | cuerpo[1] << 8, registros);
    for (int r = 0; r < registros; ++r) {
        const uint8_t* p = cuerpo.data() + 2 + 12 * r;
        EXPECT_EQ(p[11], p[9]) << "record " << r;
    }
    CListaPaginasCompeticion& tabla = *CContextoJuego::m_pDatosCompeticionesOnline;
    tabla.SetSize(500);
    CVTDACompeticionDialogos d;
    ASSERT_TRUE(Leer(d, cuerpo));
    ASSERT_EQ(tabla.GetNum(), registros);
    EXPECT_EQ(tabla[0].m_nCompeticion, static_cast<uint32_t>(Lista().Buscar(0)->GetId()));

    // A record by hand, then an empty table.
    const std::vector<uint8_t> uno = {1, 0, 0xE8, 3, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0};
    ASSERT_TRUE(Leer(d, uno));
    ASSERT_EQ(tabla.GetNum(), 1);
    EXPECT_EQ(tabla[0].m_nCompeticion, 1000u);
    EXPECT_EQ(tabla[0].m_nSubcompeticion, 2u);
    EXPECT_EQ(tabla[0].m_bPaginaResultados, 1);
    EXPECT_EQ(tabla[0].m_bAbrirResultados, 0);
    EXPECT_EQ(tabla[0].m_bPaginaClasificacion, 1);
    EXPECT_EQ(tabla[0].m_bAbrirResultados2, 0);
    // More records than bytes: refused, the table unchanged.
    EXPECT_FALSE(Leer(d, {0xFF, 0xFF, 1, 2, 3}));
    EXPECT_EQ(tabla.GetNum(), 1);
    ASSERT_TRUE(Leer(d, {0, 0}));
    EXPECT_EQ(tabla.GetNum(), 0);
}

// A team's calendar: at most one entry a day, each from the first competition in list order that
// has the team playing; the last one received is kept for the calendar screen; long texts are
// consumed and cut.
TEST_F(ClasesCompeticion, ElCalendarioDeUnEquipo)
{
    const uint16_t equipo = Club(0);
    CVTDACalendarioEquipo escritor;
    escritor.SetClave(equipo);
    const std::vector<uint8_t> cuerpo = Escribir(escritor);
    CVTDACalendarioEquipo c;
    int32_t posicion = 0;
    ASSERT_TRUE(Leer(c, cuerpo, &posicion));
    EXPECT_EQ(posicion, static_cast<int32_t>(cuerpo.size()));
    ASSERT_GT(c.m_aEntradas.GetNum(), 10);
    int jugados = 0;
    for (int i = 0; i < c.m_aEntradas.GetNum(); ++i) {
        const CPartidoCalendarioOnline& e = c.m_aEntradas[i];
        if (i > 0) {
            EXPECT_LT(c.m_aEntradas[i - 1].m_Fecha, e.m_Fecha) << "one entry a day";
        }
        // The first competition in list order that has the team on that day.
        int primera = -1;
        CPartido* partido = nullptr;
        for (int k = 0; k < Lista().GetNum() && primera < 0; ++k) {
            char texto[256];
            if (Lista().Buscar(k)->BuscarPartido(partido, e.m_Fecha, equipo, texto, sizeof texto))
                primera = k;
        }
        ASSERT_GE(primera, 0);
        EXPECT_EQ(e.m_nCompeticion, static_cast<uint32_t>(Lista().Buscar(primera)->GetId()));
        EXPECT_EQ(e.m_bSinPartido, 0);
        if (!partido) {
            // Days whose match is not made yet: no teams, not played.
            EXPECT_EQ(e.m_nLocal + e.m_nVisitante + e.m_bJugado, 0);
            continue;
        }
        EXPECT_TRUE(e.m_nLocal == equipo || e.m_nVisitante == equipo);
        EXPECT_EQ(e.m_bJugado, partido->m_bJugado);
        if (e.m_bJugado) {
            ++jugados;
            EXPECT_EQ(e.m_nGolesLocal, partido->m_nGolesLocal);
            EXPECT_EQ(e.m_bGanaLocal, partido->Ganador() == 1);
        }
    }
    EXPECT_GT(jugados, 0);
    const CVTDACalendarioEquipo& ultimo = CVTDACalendarioEquipo::s_UltimoRecibido;
    EXPECT_EQ(ultimo.GetClave(), equipo);
    ASSERT_EQ(ultimo.m_aEntradas.GetNum(), c.m_aEntradas.GetNum());
    EXPECT_EQ(std::memcmp(ultimo.m_aEntradas.GetDatos(), c.m_aEntradas.GetDatos(),
                          sizeof(CPartidoCalendarioOnline) * static_cast<size_t>(c.m_aEntradas.GetNum())),
              0);

    // One entry by hand: a 300-character stage, a played match 2-1 won at home.
    std::vector<uint8_t> mano = {7, 0, 0, 0, 1, 0, 7, 0, 9, 0, 0xE8, 3, 0, 0, 0x2C, 1};
    mano.insert(mano.end(), 300, 'R');
    for (uint8_t v : std::vector<uint8_t>{2, 0, 'G', '1', 5, 9, 0xD1, 0x07, 1, 2, 1, 0, 1, 0})
        mano.push_back(v);
    CVTDACalendarioEquipo m;
    ASSERT_TRUE(Leer(m, mano, &posicion));
    EXPECT_EQ(posicion, static_cast<int32_t>(mano.size()));
    ASSERT_EQ(m.m_aEntradas.GetNum(), 1);
    const CPartidoCalendarioOnline& e = m.m_aEntradas[0];
    EXPECT_EQ(std::string(e.m_szRonda), std::string(255, 'R'));
    EXPECT_STREQ(e.m_szGrupo, "G1");
    EXPECT_EQ(e.m_Fecha, CNXDate(5, 9, 2001));
    EXPECT_EQ(e.m_nGolesLocal, 2u);
    EXPECT_EQ(e.m_nGolesVisitante, 1u);
    EXPECT_EQ(e.m_bGanaLocal, 1);
    EXPECT_EQ(ultimo.GetClave(), 7u);
    // An entry count beyond the bytes, or an entry cut short: refused, the last calendar kept.
    for (const std::vector<uint8_t>& malo :
         {std::vector<uint8_t>{8, 0, 0, 0, 0xFF, 0xFF, 0, 0}, std::vector<uint8_t>(mano.begin(), mano.end() - 3)}) {
        CVTDACalendarioEquipo x;
        EXPECT_FALSE(Leer(x, malo));
        EXPECT_EQ(ultimo.m_aEntradas.GetNum(), 1);
        EXPECT_EQ(ultimo.GetClave(), 7u);
    }
    // No competitions: no entries.
    Lista().BorrarTodas();
    EXPECT_EQ(Escribir(escritor), std::vector<uint8_t>({static_cast<uint8_t>(equipo), static_cast<uint8_t>(equipo >> 8), 0,
                                                        0, 0, 0}));
}

}  // namespace
