// CCopaIntertoto: the Intertoto cup (id 5001), a summer cup of five two-leg rounds paired by place
// (40 clubs in the first round, 12 more in the second, 8 more in the third, then the semi-finals and
// three parallel finals) whose three winners enter the UEFA cup; its entrants and saved record.
#pragma once
#include <cstdint>

#include "competitions/clasificadosporpais.h"
#include "competitions/europa/coparondaseuropa.h"
#include "competitions/listaids.h"
#include "core/fecha.h"
#include "core/partido.h"

class CPlazasEuropeas;

class CCopaIntertoto : public CCopaRondasEuropa {
public:
    static constexpr int32_t kId = 5001;
    static constexpr char kEtiqueta[] = "CITOT";  // saved with the byte 0x1A after it
    static constexpr int kNumRondas = 5;
    static constexpr int kFinales = 4;
    static constexpr int kFaseEspera = 5;     // not started
    static constexpr int kFaseTerminada = 6;  // the finals played
    static constexpr int kTamRonda[kNumRondas] = {40, 32, 24, 12, 6};
    static constexpr int kNumFechas = 10;
    static constexpr int kNumParticipantes = 110;
    static constexpr uint32_t kAvisoGanadorFinal = 1192;

    static const uint16_t kDefectoRonda2[32];
    static const uint16_t kDefectoRonda3[8];
    static const uint16_t kPaisesRonda1[34];
    static const CNXDate kIdaBase[kNumRondas];
    static const CNXDate kVueltaBase[kNumRondas];

    CCopaIntertoto();
    ~CCopaIntertoto() override;

    void Reiniciar(uint16_t numeroFichero);
    bool CrearRondas(bool soloLiberar) override;
    bool ElegirParticipantes();
    void SortearRondas(const CNXDate& fecha);
    // The default second round not drawn yet on a date past its draw day and not past its first legs.
    bool SorteoPendiente(const CNXDate& fecha, const CNXDate& diaSorteo) const;
    void FormarEliminatorias();
    // Round r's pairing on the draw screen (when a human-managed club is in it), titled with the
    // cup's name and the round's.
    void MostrarSorteo(int r);
    // The dates of the season under way (moved past the day of a season change under way).
    void PonerFechas();
    int GetFase() const { return m_nFase; }

    // Framework interfaces: list 0 the clubs that enter in round 2, list 1 those of round 3.
    void RecibirTablasCopaEuropa(CPlazasEuropeas* pPlazas, CClasificadosPorPais* pClasificados) override;
    void RecibirEliminadosPrevia(const CListaIds&) override {}
    void RecibirTercerosLiguilla(const CListaIds&) override {}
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
    const char* GetImagenCampeon(int grupo) override;

    uint8_t m_bPorDefecto = 0;  // the default list: the first round is not played
    CListaIds m_EntradaRonda2;  // the big countries' clubs of round 2 (9 when complete)
    CListaIds m_EntradaRonda3;  // those of round 3 (7 when complete)
    uint16_t m_Ganadores[3] = {};
    int32_t m_nFase = kFaseEspera;
    CListaIds m_Equipos[kNumRondas];
    CLista<CPartido> m_Partidos[kNumRondas];
    CNXDate m_FechasIda[kNumRondas];
    CNXDate m_FechasVuelta[kNumRondas];

private:
    // The record's fields after its header, for both directions: the participants' index, then the
    // rounds; `trasIndice` runs between the two (reading, it sizes the rounds).
    template <class Paso, class FnTrasIndice>
    void CamposRegistro(Paso r, FnTrasIndice trasIndice);
    CRondas Rondas() override;
    bool ProcesarRonda(int r, const CNXDate& fecha, bool preparar);
    void AnadirPosicionesPais(int pais, bool variosPaises);
    int Estadistica(uint32_t equipo, int tipo) override;
    void ListaEntrantes(CListaIds& lista) override;
    const char* EtiquetaActualizacion() const override { return kEtiqueta; }
    std::unique_ptr<CCompeticion> CopaDePrueba() const override;
    bool RondaCompleta(int r) const override;
    int RondaEnEspera() const override { return m_nFase == kFaseEspera ? 1 : -1; }
    void Entrantes(CListaIds& lista);

};
