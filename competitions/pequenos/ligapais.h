// CLigaPais: what the Portuguese, Scottish, Dutch and Belgian divisions share on the league base
// with deciding matches: the season-end fields of a first or a second division, the fixed data
// that a division describes itself with (CDatosDivision), the date operation, objectives, places,
// saved record, update file and season change.
#pragma once
#include <cstdint>

#include "competitions/condesempates.h"
#include "competitions/ligabase.h"
#include "competitions/pequenos/calendariospequenos.h"
#include "competitions/pequenos/reglaspequenas.h"

// The fixed description of one division.
struct CDatosDivision {
    int32_t m_nId;
    const char* m_szEtiqueta;  // "PORTUG1" ...
    int m_nPais;
    int m_nNivel;              // 1 first division, 2 second division
    int32_t m_nPareja;         // the other division of the country
    int32_t m_nCopa;           // the country's cup
    int m_nNumEquipos;
    const uint16_t* m_pEquipos;
    const CEntradaCalendarioPequeno* m_pCalendario;
    int m_nNumCalendario;
    const CNXDate* m_pSegundaVuelta;  // null: the list holds the whole season
    CNXDate m_FechaDesempate;        // the deciders' reserve date
    bool m_bAvanzaDesempate;   // the tie-break date follows the seasons (not the Dutch 1999 dates)
    int m_nDesempatesVistos;   // deciders the date queries look at
    int m_nIntercambio;        // clubs exchanged with the other division
    CPlazasEuropaPequena m_Europa;  // first divisions: places of the allocation
    // Whether the last relegated (first division) or promoted (second division) place has a decider.
    bool m_bDesempateUltimo;
    int m_nPlazasFin;          // relegated or promoted entries filled (2 or 3)
    int m_anFiguras[5];        // objective figures A, B, D, E, F (first divisions)
    int m_nTextosPosicion;
    CLimitesExtranjeros m_Limites;
    const char* const* m_ppNombre;
    const char* const* m_ppNombreCorto;
    CDescriptorCompeticion m_Descriptor;
};

class CLigaPais : public CConDesempates<CLigaBase> {
public:
    // The hand-over record of the season change between the first pass and the second.
    struct CIntercambioDivisiones {
        CListaIdsEquipo m_aEquipos;
        uint16_t m_aBajan[3] = {};
        uint16_t m_aSuben[3] = {};
    };
    static constexpr int kDesempatesPrimera = 4;
    static constexpr int kDesempatesSegunda = 2;

    CLigaPais(const int32_t& id, const CDatosDivision& datos);
    ~CLigaPais() override;

    const CDatosDivision& Datos() const { return m_datos; }
    bool EsPrimera() const { return m_datos.m_nNivel == 1; }
    // The reset: update-file number, season-end fields, deciders, the fixed teams and fixtures.
    void ReiniciarDivision(uint16_t numeroFichero);
    // The deciders of the division's record (the date queries look at the first
    // m_nDesempatesVistos of them).
    int DesempatesGuardados() const { return EsPrimera() ? kDesempatesPrimera : kDesempatesSegunda; }
    const CNXDate& GetFechaDesempate() const { return m_FechaReserva; }
    // The matchdays of a season for a team count (the Scottish divisions play more than twice).
    virtual int JornadasDeTemporada(int numEquipos) const;

    // ---- Season end ----
    // The final table; false (nothing to use) while the calendar is not complete or the lists
    // disagree.
    bool TablaFinal(CListaIdsEquipo& t) { return TablaFinalCompleta(t, 4); }
    bool DecidirCampeon(const CNXDate& fecha, bool preparar);
    bool DecidirPlazasEuropa();
    // The allocation from the final order t (the Champions League winner, the cup's champion and
    // runner-up given).
    bool RepartirPlazasEuropa(uint16_t campeonEuropa, uint16_t campeonCopa, uint16_t subcampeonCopa,
                              const CListaIdsEquipo& t);
    bool DecidirDescenso(const CNXDate& fecha, bool preparar);
    bool DecidirAscenso(const CNXDate& fecha, bool preparar);
    // A club that already holds a Champions League or UEFA place of this division.
    bool EstaClasificado(uint16_t equipo) const;
    bool EsClasificadoCampeones(uint16_t equipo) const;
    uint16_t GetPlazaIntertoto(int i) const { return i >= 0 && i < 4 ? m_aPlazasIntertoto[i] : 0; }
    uint16_t GetDescendido(int i) const { return i >= 0 && i < 3 ? m_aDescendidos[i] : 0; }
    uint16_t GetAscendido(int i) const { return i >= 0 && i < 3 ? m_aAscendidos[i] : 0; }
    bool TituloDecidido() const { return m_bTituloDecidido; }
    int32_t GetPlazasUEFA() const { return m_nPlazasUEFA; }

    // ---- The league base's per-division answers ----
    bool TemporadaTerminada() override;
    bool PrepararTemporada(bool liberar) override;
    bool ObjetivoAceptable(uint32_t equipo) override;
    uint16_t GetClasificadoEuropa(int i) override { return i >= 0 && i < 4 ? m_aPlazasUEFA[i] : 0; }
    uint16_t GetPlazaCampeones(int i) override { return i >= 0 && i < 5 ? m_aPlazasCampeones[i] : 0; }
    void GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;
    void GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    int GetLimiteExtranjerosPlantilla() override { return m_datos.m_Limites.m_nPlantilla; }
    const char* GetTextoLimitePlantilla() override { return *m_datos.m_Limites.m_ppTextoPlantilla; }
    int GetLimiteExtranjerosAlineacion() override { return m_datos.m_Limites.m_nAlineacion; }
    const char* GetTextoLimiteAlineacion() override { return *m_datos.m_Limites.m_ppTextoAlineacion; }
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    // The league pages, from the page-maker table; the end-of-season window only once every place
    // of the season's end is settled.
    CPaginaBase* CrearPaginaClasificacion(int grupo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;
    // The division's pictures: the table's entry for its id.
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;
    int PuntosFinales(uint32_t equipo) override { return CLigaBase::PuntosFinales(equipo); }

protected:
    // A new division of the same kind: a record is tried on it first, so that a damaged one
    // leaves this division as it was.
    CLigaPais* CrearVacia() const override = 0;
    const char* Etiqueta() const override { return m_datos.m_szEtiqueta; }
    const char* Prefijo() const override { return EsPrimera() ? "FRAN1" : "FRAN2"; }
    bool TablaFinalCompleta(CListaIdsEquipo& t, int minimo) override { return CLigaBase::TablaFinalCompleta(t, minimo); }
    // The calendar sized (or released) for the team count; what exists within the new sizes stays.
    bool PrepararCalendarioPais(bool liberar);
    // What both objective answers read of a club: its level, whether the season is over and its
    // place; false for a club outside the division or at a level the division sets no objective for
    // (0 to 3 in a first division, 4 to 6 in a second).
    bool DatosObjetivo(uint32_t equipo, int& nivel, bool& terminada, int& puesto);
    // The final table for the season-end places of `plazas` (a first division's relegated, a
    // second's promoted: `primera` says which division asks): false before the calendar is over,
    // once the first m_nPlazasFin of them are all set, or without a final table.
    bool TablaParaPlazas(bool primera, const uint16_t* plazas, CListaIdsEquipo& t);
    void BorrarDesempates(int desde, int hasta);
    void LimpiarFinTemporada();
    // The grounds a decider is played on: 40,000 seats in a first division, 25,000 in a second.
    int32_t AforoDesempate() const { return EsPrimera() ? 40000 : 25000; }
    // The record without the trial read.
    void EscribirRegistro(CNXOutputStream& f);
    void LeerRegistro(CNXInputStream& f);
    // Its fields for both directions (CEscrituraCompeticion, CLecturaCompeticion): the league's
    // head, then a first division's places, reserve date and settlement or a second division's
    // promoted clubs and reserve date, then the kept deciders.
    template <class Paso>
    void CamposRegistro(Paso r);
    // The fixtures of the fixed list with this season's dates.
    void FechasFijas(CLista<CNXDate>& fechas) const;

    const CDatosDivision& m_datos;
    uint16_t m_aPlazasCampeones[5] = {};
    uint16_t m_aPlazasUEFA[4] = {};
    uint16_t m_aPlazasIntertoto[4] = {};
    uint16_t m_aDescendidos[3] = {};
    uint16_t m_aReservaFinal[6] = {};
    uint16_t m_aAscendidos[3] = {};
    bool m_bTituloDecidido = false;
    int32_t m_nPlazasUEFA = 0;
};
