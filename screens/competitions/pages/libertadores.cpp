// The South American club cup's results page.
#include "screens/competitions/pages/libertadores.h"

#include "competitions/argentina/copalibertadores.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "core/enesimacadena.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {

const char* RondaLibertadores(int r)
{
    switch (r) {
    case CCopaLibertadores::kLiguilla: return tx_comp::TX_LIGUILLA1;
    case CCopaLibertadores::kOctavos: return EnesimaCadena(tx_comp::TX_1_8, 1);
    case CCopaLibertadores::kCuartos: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case CCopaLibertadores::kSemifinales: return tx_comp::TX_1_2;
    default: return tx_comp::TX_FINAL;
    }
}

CCabeceraCopaEuropa* NuevaCabeceraLibertadores()
{
    return NuevoObjeto<CCabeceraCopaEuropa>(CVentanaLibertadores::kCabecera, CVentanaLibertadores::kDisposicion);
}

bool JugadoLibertadores(const CPartido* p)
{
    return p && p->m_bJugado;
}

}  // namespace

const CConfigCabeceraRondas CVentanaLibertadores::kCabecera = [] {
    CConfigCabeceraRondas c = {&tx_comp_ar::TX_C_LIBERTADORES,
                               CRectangulo(258, -2, 277, 17),
                               IdComp::kCopaLibertadores,
                               CCopaLibertadores::kFinal,
                               CCopaLibertadores::kFaseTerminada,
                               1,
                               CPunto(41, 88),
                               CPunto(30, 90),
                               &RondaLibertadores};
    c.siguiente = CRectangulo(329, -2, 348, 17);
    c.moverEmblema = false;
    return c;
}();

const CDisposicionCabeceraGrupos CVentanaLibertadores::kDisposicion = {
    CRectangulo(258, -2, 277, 17), CRectangulo(329, -2, 348, 17), CRectangulo(230, -2, 250, 18),
    CRectangulo(354, -2, 374, 18), CRectangulo(411, -2, 431, 18), CRectangulo(482, -2, 502, 18),
    CRectangulo(250, 3, 354, 16), {CCopaLibertadores::kLiguilla, -1}};

CVentanaLibertadores::CVentanaLibertadores() : CPaginaDeCopa(NuevaCabeceraLibertadores()) {}

bool CVentanaLibertadores::Fuente(int etapa, CFuenteLiguilla& f)
{
    if (!m_pCopa || etapa != 0)
        return false;
    f.liguilla = &m_pCopa->Liguilla();
    f.partidos = &m_pCopa->PartidosRonda(CCopaLibertadores::kLiguilla);
    f.entrantes = &m_pCopa->Participantes();
    f.valores = &m_pCopa->ValoresDesempate();
    f.grupos = 8;
    return true;
}

void CVentanaLibertadores::ConstruirRonda(int r)
{
    if (r == CCopaLibertadores::kLiguilla) {
        ConstruirGrupos(0);
        return;
    }
    CLista<CPartido>& lista = m_pCopa->PartidosRonda(r);
    switch (r) {
    case CCopaLibertadores::kOctavos: {
        CargarFondo("Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg");
        // Tie k: its first leg at k, its second leg at k + 8; the board waits for all eight.
        CPartido* idas[8] = {};
        CPartido* vueltas[8] = {};
        bool completas = lista.GetNum() >= 16;
        for (int k = 0; k < 8 && completas; ++k) {
            idas[k] = &lista[k];
            vueltas[k] = &lista[k + 8];
        }
        VistaMarcador(CRectangulo(6, 134, 494, 156), 0, CPunto(6, 157), completas ? idas : nullptr, vueltas, false,
                      false);
        break;
    }
    case CCopaLibertadores::kCuartos:
        VistaCuartos(lista);
        break;
    case CCopaLibertadores::kSemifinales:
        VistaSemifinales(lista);
        break;
    default: {
        CargarFondo("Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg");
        CPartido* p[2] = {};
        Registros(lista, p, 2);
        const bool ida = JugadoLibertadores(p[0]), vuelta = JugadoLibertadores(p[1]);
        // The champion once both legs are played; no penalties line.
        GanadorYTrofeo(CPunto(22, 424), ida && vuelta ? m_pCopa->GetCampeon() : 0, false, IdComp::kCopaLibertadores,
                       false);
        CajaRonda(4, CPunto(269, 143), p[0], tx_MIXED::TX_IDA, ida, kCajaVerde, true);
        CajaRonda(5, CPunto(303, 293), p[1], tx_MIXED::TX_VUELTA, vuelta, kCajaVerde, true);
        break;
    }
    }
}

void CVentanaLibertadores::Instalar()
{
    InstalarPaginaCopa<CVentanaLibertadores, IdComp::kCopaLibertadores>();
}
