// Tests of the call-up dates (the file, the call-up step with its call-ups
// and the four-year cycle) and of the latest-transfers list (entries, sort
// keys, the weekly step and the filter).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/incidencia.h"
#include "core/listaultimosfichajes.h"
#include "platform/win/crt.h"
#include "temporada_comun.h"
#include "tools/makeworld/convocatoriasmundo.h"

namespace {

class Convocatorias : public PruebaTemporada {
protected:
    // Reads the call-up form written by the world's writer.
    bool Leer(const std::vector<std::string>& nombres, const std::vector<CConvocatoriaMundo>& fechas,
              const CNXDate& actual, std::size_t cortar = 0)
    {
        CFlujoMemoria f;
        EXPECT_TRUE(EscribirFechasConvocatoria(f, nombres, fechas, actual));
        m_aBytes = f.Bytes();
        if (cortar)
            m_aBytes.resize(m_aBytes.size() - cortar);
        CNXReadBinaryFile lector;
        bd::Abrir(lector, m_aBytes);
        return Fechas().Leer(lector);
    }
    CFechasConvocatoria& Fechas() { return *CContextoJuego::m_pFechasConvocatoria; }
    std::vector<uint8_t> m_aBytes;
};

}  // namespace

TEST_F(Convocatorias, FicheroYEntradaActual)
{
    const std::vector<CConvocatoriaMundo> fechas = {
        {CNXDate(6, 9, 2000), {{22, 0}, {36, 1}}},
        {CNXDate(11, 10, 2000), {{24, 2}, {30, 7}, {2, 1}}},  // name 7 does not exist
    };
    ASSERT_TRUE(Leer({"España", "Italia", "Francia"}, fechas, CNXDate(11, 10, 2000)));
    EXPECT_EQ(Fechas().m_nNumNombres, 3);
    EXPECT_STREQ(Fechas().GetNombre(1), "Italia");
    EXPECT_STREQ(Fechas().GetNombre(3), "");
    EXPECT_EQ(Fechas().m_nNumFechas, 2);
    // The teams of an entry are kept in the reverse of the file's order; a
    // name index out of range is left out.
    const CFechaConvocatoria* segunda = Fechas().BuscarFecha(CNXDate(11, 10, 2000));
    ASSERT_NE(segunda, nullptr);
    ASSERT_EQ(segunda->m_aSelecciones.GetNum(), 2);
    EXPECT_EQ(segunda->m_aSelecciones[0].m_nPais, 2);
    EXPECT_EQ(segunda->m_aSelecciones[1].m_nPais, 24);
    EXPECT_EQ(Fechas().m_pActual, segunda);
    // A final date that names no entry leaves no current entry.
    ASSERT_TRUE(Leer({"España", "Italia", "Francia"}, fechas, CNXDate(1, 1, 2001)));
    EXPECT_EQ(Fechas().m_pActual, nullptr);
    // A short file is refused.
    EXPECT_FALSE(Leer({"España"}, fechas, CNXDate(), 3));
    // The sample world's file reads to its end.
    ASSERT_TRUE(EscribirFechasConvocatoriaMundo());
    EXPECT_TRUE(Fechas().Cargar());
    EXPECT_GT(Fechas().m_nNumFechas, 10);
    std::filesystem::remove(Real("dbdat/FECHCONV.22"));
    EXPECT_FALSE(Fechas().Cargar());
    EXPECT_EQ(Fechas().m_nNumFechas, 0);
}

TEST_F(Convocatorias, PasoDeConvocatoria)
{
    Equipos({10, 20});
    // Team 10 has three of the best Italian players, team 20 one.
    std::vector<CJugador*> italianos;
    for (int i = 0; i < 3; ++i)
        italianos.push_back(Jugador(10, 2, 9, 90 - i));
    italianos.push_back(Jugador(20, 2, 9, 80));
    for (CJugador* j : italianos)
        j->m_nNacionalidad = 36;
    const std::vector<CConvocatoriaMundo> fechas = {
        {CNXDate(6, 9, 2000), {{36, 0}}},
        {CNXDate(11, 10, 2000), {{36, 0}}},
    };
    ASSERT_TRUE(Leer({"Italia"}, fechas, CNXDate()));
    // Without a current entry the step starts at the first, passing the dates gone.
    *CContextoJuego::m_pFechaActual = CNXDate(1, 10, 2000);
    Fechas().Avanzar();
    ASSERT_NE(Fechas().m_pActual, nullptr);
    EXPECT_EQ(Fechas().m_pActual->m_Fecha, CNXDate(11, 10, 2000));
    // A club gives at most two players.
    EXPECT_NE(italianos[0]->m_pIncidencia, nullptr);
    EXPECT_NE(italianos[1]->m_pIncidencia, nullptr);
    EXPECT_EQ(italianos[2]->m_pIncidencia, nullptr);
    EXPECT_NE(italianos[3]->m_pIncidencia, nullptr);
    EXPECT_EQ(italianos[0]->m_pIncidencia->m_Fecha, CNXDate(11, 10, 2000));
    // At the end of the list a new cycle starts from the first entry, with no call-ups.
    italianos[0]->SetIncidencia(nullptr);
    Fechas().Avanzar();
    EXPECT_EQ(Fechas().m_pActual, Fechas().m_pPrimera);
    EXPECT_EQ(italianos[0]->m_pIncidencia, nullptr);
    EXPECT_EQ(Fechas().m_pPrimera->m_Fecha.GetYear(), 2004);
}

TEST_F(Convocatorias, AlineadoConvocadoTodaLaSemanaDelPartido)
{
    Equipos({10});
    CJugador* titular = Jugador(10, 2, 9, 80);
    CJugador* suplente = Jugador(10, 2, 9, 70);
    titular->m_nHueco = 5;
    suplente->m_nHueco = 12;
    CIncidencia* llamada = new CIncidencia;
    llamada->m_Fecha = CNXDate(6, 9, 2000);
    titular->SetIncidencia(llamada);
    // The line-up's warning and the player's state agree on every day around the match: the
    // seven days ending on it keep him away.
    const struct {
        CNXDate hoy;
        bool fuera;
    } casos[] = {
        {CNXDate(30, 8, 2000), false}, {CNXDate(31, 8, 2000), true}, {CNXDate(3, 9, 2000), true},
        {CNXDate(6, 9, 2000), true},   {CNXDate(7, 9, 2000), false},
    };
    for (const auto& c : casos) {
        *CContextoJuego::m_pFechaActual = c.hoy;
        SCOPED_TRACE(c.hoy.GetDay());
        EXPECT_EQ(E(10).HayAlineadoConIncidencia(), c.fuera);
        EXPECT_EQ(titular->GetEstado() == 11, c.fuera);
    }
    // Called up on the bench, he leaves the eleven as it is.
    *CContextoJuego::m_pFechaActual = CNXDate(3, 9, 2000);
    titular->m_nHueco = 13;
    EXPECT_FALSE(E(10).HayAlineadoConIncidencia());
}

TEST_F(Convocatorias, NuevoCicloMantieneElDia)
{
    // Entries on each weekday of a week keep it four years on; with the flag
    // set (an odd month) the national teams of one name may change places.
    std::vector<CConvocatoriaMundo> fechas;
    for (int d = 4; d <= 10; ++d)
        fechas.push_back({CNXDate(d, 9, 2000), {{static_cast<uint8_t>(d), 0}}});
    ASSERT_TRUE(Leer({"Uno"}, fechas, CNXDate()));
    *CContextoJuego::m_pFechaActual = CNXDate(1, 1, 2001);
    std::vector<int> dias;
    for (const CFechaConvocatoria* e = Fechas().m_pPrimera; e; e = e->m_pSiguiente)
        dias.push_back(e->m_Fecha.DiaSemana());
    klb_srand(3);
    Fechas().NuevoCiclo();
    int i = 0;
    int paises = 0;
    for (const CFechaConvocatoria* e = Fechas().m_pPrimera; e; e = e->m_pSiguiente, ++i) {
        EXPECT_EQ(e->m_Fecha.DiaSemana(), dias[static_cast<std::size_t>(i)]);
        EXPECT_EQ(e->m_Fecha.GetYear(), 2004);
        EXPECT_LE(std::abs(e->m_Fecha.NumeroDia() - CNXDate(4 + i, 9, 2004).NumeroDia()), 3);
        paises += e->m_aSelecciones[0].m_nPais;
    }
    // Exchanges keep the set of countries.
    EXPECT_EQ(paises, 4 + 5 + 6 + 7 + 8 + 9 + 10);
}

class UltimosFichajes : public PruebaTemporada {};

TEST_F(UltimosFichajes, EntradasOrdenYCaducidad)
{
    Competiciones({Comp(1000, true, 22, {10, 20})});
    Equipos({10, 20});
    E(10).m_nCompeticion = 1000;
    E(20).m_nCompeticion = 1000;
    E(10).AsignarNombres("Alfa", "Alf");
    E(20).AsignarNombres("Beta", "Bet");
    CJugador* j = Jugador(10, 2, 9, 70);
    j->AsignarNombres("Nombreexcesivamentelargodecuarentaletras", "x");
    CListaUltimosFichajes& lista = *CContextoJuego::m_pUltimosFichajes;
    *CContextoJuego::m_pFechaActual = CNXDate(10, 3, 2001);
    lista.Anadir(*j, &E(20), &E(10), 5e7f, 3);
    ASSERT_EQ(lista.GetNum(), 1);
    EXPECT_EQ(std::strlen(lista[0].m_szNombre), 31u);
    EXPECT_EQ(lista[0].m_nEquipoNuevo, 20);
    EXPECT_EQ(lista[0].m_nCompeticionNueva, 1000u << 16);
    EXPECT_EQ(lista[0].m_nMedia, 70);
    // Two more, out of date order.
    j->AsignarNombres("Corto", "x");
    *CContextoJuego::m_pFechaActual = CNXDate(1, 1, 2001);
    lista.Anadir(*j, &E(10), &E(20), 1e6f, 1);
    *CContextoJuego::m_pFechaActual = CNXDate(20, 2, 2001);
    lista.Anadir(*j, &E(10), nullptr, 9e8f, 5);
    // The weekly step sorts by date and drops what is older than two months.
    *CContextoJuego::m_pFechaActual = CNXDate(25, 2, 2001);
    lista.PasoSemanal();
    ASSERT_EQ(lista.GetNum(), 3);
    EXPECT_EQ(lista[0].m_Fecha, CNXDate(1, 1, 2001));
    EXPECT_EQ(lista[1].m_Fecha, CNXDate(20, 2, 2001));
    EXPECT_EQ(lista[2].m_Fecha, CNXDate(10, 3, 2001));
    *CContextoJuego::m_pFechaActual = CNXDate(1, 3, 2001);
    lista.PasoSemanal();
    EXPECT_EQ(lista.GetNum(), 3);  // exactly two months old stays
    *CContextoJuego::m_pFechaActual = CNXDate(2, 3, 2001);
    lista.PasoSemanal();
    ASSERT_EQ(lista.GetNum(), 2);
    EXPECT_EQ(lista[0].m_Fecha, CNXDate(20, 2, 2001));
    // The filter keeps the entries of a competition and group.
    CLista<CFichajeReciente> salida;
    lista.FiltrarEquipo(1000u << 16, salida);
    EXPECT_EQ(salida.GetNum(), 2);
    lista.FiltrarEquipo(7, salida);
    EXPECT_EQ(salida.GetNum(), 0);

    // Sort keys, with and without the reverse flag.
    const CFichajeReciente& a = lista[0];  // 9e8, 5 years, 20 February
    const CFichajeReciente& b = lista[1];  // 5e7, 3 years, 10 March
    const struct {
        int clave;
        bool antes;
    } claves[] = {{CLAVE_FICHAJE_FECHA, true}, {CLAVE_FICHAJE_IMPORTE, true}, {CLAVE_FICHAJE_ANOS, false},
                  {CLAVE_FICHAJE_EQUIPO_NUEVO, true}};
    for (const auto& c : claves) {
        SetClaveFichajes(c.clave, false);
        EXPECT_EQ(CompararFichajes(a, b), c.antes) << c.clave;
        EXPECT_TRUE(DistintosFichajes(a, b)) << c.clave;
        SetClaveFichajes(c.clave, true);
        EXPECT_EQ(CompararFichajes(a, b), !c.antes) << c.clave;
    }
    SetClaveFichajes(CLAVE_FICHAJE_MEDIA, false);
    EXPECT_FALSE(DistintosFichajes(a, b));
}
