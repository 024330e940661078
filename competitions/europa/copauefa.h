// CCopaUEFA: the UEFA cup (id 5000): a first round of 96 clubs, six two-leg rounds to the
// semi-finals and a one-match final at a fixed stadium; its entrants from a default list, the
// places table of the countries without a league, the leagues' hand-over, the champions' cup's
// losers and third-placed clubs and the Intertoto cup's winners; its saved record.
#pragma once
#include <cstdint>

#include "competitions/clasificadosporpais.h"
#include "competitions/europa/coparondaseuropa.h"
#include "competitions/indiceequiposuefa.h"
#include "competitions/listaids.h"
#include "core/fecha.h"
#include "core/partido.h"

class CPlazasEuropeas;

class CCopaUEFA : public CCopaRondasEuropa {
public:
    static constexpr int32_t kId = 5000;
    static constexpr char kEtiqueta[] = "CUEFA";  // saved with the byte 0x1A after it
    static constexpr int kNumRondas = 7;
    // Rounds: 0 to 3 the first four rounds, 4 quarter-finals, 5 semi-finals, 6 final.
    static constexpr int kCuartos = 4, kSemifinales = 5, kFinal = 6;
    static constexpr int kFaseEspera = 7;     // not started
    static constexpr int kFaseTerminada = 8;  // the final played
    static constexpr int kTamRonda[kNumRondas] = {96, 48, 32, 16, 8, 4, 2};
    static constexpr int kNumFechas = 13;
    static constexpr int kNumParticipantes = 110;
    static constexpr uint16_t kEstadioFinal = 401;
    static constexpr int kNumDefecto = 77;
    static constexpr int kPrimeraDefecto = 3;     // first place of the default list
    static constexpr int kPrimeraEliminados = 80;  // the champions' cup's losers with the default list
    static constexpr int kNumMenores = 53;         // picks of the minor countries in later seasons
    static constexpr int kNumPaisesMenores = 31;
    // Notices.
    static constexpr uint32_t kAvisoCuartos = 1079;
    static constexpr uint32_t kAvisoSemifinal = 1080;
    static constexpr float kPremioCuartos = 325000000.0f;
    static constexpr float kPremioSemifinal = 400000000.0f;

    static const uint16_t kDefecto[kNumDefecto];
    static const uint16_t kPaisesMenores[kNumPaisesMenores];
    // The built-in dates of the season 2000/01: first and second legs per round (the final has no
    // second leg).
    static const CNXDate kIdaBase[kNumRondas];
    static const CNXDate kVueltaBase[kNumRondas];

    CCopaUEFA();
    ~CCopaUEFA() override;

    void Reiniciar(uint16_t numeroFichero);
    // Frees the round storage; unless `soloLiberar`, creates it again with every place 0 and
    // every match a new record.
    bool CrearRondas(bool soloLiberar) override;
    // The default list (first season) or the per-country choice (later seasons).
    bool ElegirParticipantes(bool porDefecto);
    // Puts the champions' cup's losers, the league clubs and the Intertoto winners into the first
    // round; on the day the first round is built.
    void ColocarParticipantes();
    // The dates of the season under way (moved past the day of a season change under way).
    void PonerFechas();
    int GetFase() const { return m_nFase; }

    // Hand-over from the champions' cup and the Intertoto cup.
    void AnadirEliminadosPrevia(const CListaIds& equipos);
    void AnadirTercerosLiguilla(const CListaIds& equipos);
    void AnadirGanadorIntertoto(uint16_t equipo);

    // Scheduling, each acting only on its own phase and date.
    void SortearRondas(const CNXDate& fecha);
    void FormarEliminatorias();
    void SortearCuartos(const CNXDate& fecha);
    void SortearSemifinales(const CNXDate& fecha);
    void PrepararFinal(const CNXDate& fecha);
    void AnotarPartidoIndice(const CPartido& partido, const CNXDate& fecha, int ronda, int vuelta);

    // The clubs of the cup now: first-round places, the clubs waiting to be placed and the
    // third-placed clubs of the champions' cup, each once.
    void GetEntrantes(CListaIds& lista);

    // Framework interfaces.
    void RecibirTablasCopaEuropa(CPlazasEuropeas* pPlazas, CClasificadosPorPais* pClasificados) override;
    void RecibirEliminadosPrevia(const CListaIds& equipos) override { AnadirEliminadosPrevia(equipos); }
    void RecibirTercerosLiguilla(const CListaIds& equipos) override { AnadirTercerosLiguilla(equipos); }
    void AnadirEntrante(int lista, uint16_t equipo) override;

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const char* GetTextoNombre() override;
    const char* GetTextoNombreCorto() override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    KLB_RESPUESTAS_FECHAS
    bool EstaLista() override;
    KLB_RESPUESTAS_DIA
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    const char* GetImagenCampeon(int grupo) override;

    CListaIds m_EliminadosPrevia;    // losers of the champions' cup's last qualifying round
    CListaIds m_TercerosLiguilla;    // third-placed clubs of its first group stage
    CListaIds m_ClasificadosLiga;    // the nine big countries' clubs
    CListaIds m_GanadoresIntertoto;  // the Intertoto cup's three winners
    CIndiceEquiposUEFA m_IndicePartidos;
    int32_t m_nFase = kFaseEspera;
    CListaIds m_Equipos[kNumRondas];  // 0 an empty place
    CLista<CPartido> m_Partidos[kNumRondas];
    CNXDate m_FechasIda[kNumRondas];
    CNXDate m_FechasVuelta[kNumRondas];  // the final's stays the zero date
    CPartido m_PartidoConsulta;
    int32_t m_nFaseTexto = 0;  // 64, 32, 16, 8, 4, 2 for rounds 1 to 6, 1 for the final

private:
    // The record's fields after the stage, for both directions: the matches' index, the four lists
    // of entrants from elsewhere, then the rounds.
    template <class Paso>
    void CamposRegistro(Paso r);
    CRondas Rondas() override;
    bool ProcesarRonda(int r, const CNXDate& fecha, bool preparar);
    bool ProcesarFinal(const CNXDate& fecha, bool preparar);
    void AnotarPremio(uint16_t equipo, float importe, uint32_t aviso);
    void MostrarSorteo(const char* subtitulo, int ronda);
    void ReconstruirIndice();
    void AnadirClasificadosPais(int pais);
    int Estadistica(uint32_t equipo, int tipo) override;
    void ListaEntrantes(CListaIds& lista) override;
    const char* EtiquetaActualizacion() const override { return kEtiqueta; }
    std::unique_ptr<CCompeticion> CopaDePrueba() const override;
    bool RondaCompleta(int r) const override;
    int RondaEnEspera() const override { return m_nFase == kFaseEspera ? 0 : -1; }

};
