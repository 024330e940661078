// CPremios: the season awards, a competition without teams or matches (id 7000) whose flags record
// which once-per-season award steps are done; the season cannot end before seven of them are set.
#pragma once
#include <cstdint>

#include "competitions/competicionsinpartidos.h"
#include "competitions/enlacepremios.h"

class CPremios : public CCompeticionSinPartidos {
public:
    static constexpr int32_t kId = 7000;
    static constexpr char kEtiqueta[] = "PREMIOS";  // saved with 0x1A after it

    CPremios();

    // Award flags, 0 or 1; all 0 at construction and after the season change.
    uint8_t m_bGoleadoresAnio = 0;         // top scorers of the year given
    uint8_t m_bPorterosAnio = 0;           // goalkeepers of the year given
    uint8_t m_bJugadoresAnio = 0;          // players of the year given
    uint8_t m_bManagersAnio = 0;           // managers of the year given
    uint8_t m_bFinalesLiga = 0;            // end-of-league screens put on
    uint8_t m_bComienzoLiga = 0;           // start-of-league screen put on
    uint8_t m_bClasificacionGlobal = 0;    // overall standings step done
    uint8_t m_bCompeticiones = 0;          // summary of the cup finals put on
    uint8_t m_bEquiposEnCompeticiones = 0; // teams-in-competitions screen put on
    uint8_t m_bReservado = 0;              // saved, loaded and cleared only
    uint16_t m_nNumeroFichero = 0;         // update-file number (not saved)

    void BorrarIndicadores();

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool EscribirActualizacion() override;
    // Record of 18 bytes: the tag and 0x1A, then the ten flags as bytes 0 or 1.
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    uint16_t SetNumeroFichero(uint16_t numero) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_GRUPOS
    bool EsPaisExtranjero(uint32_t pais) override;
    // True only when seven of the flags are set (the goalkeepers of the year, the overall standings
    // and the reserved flag do not count); the date is not looked at.
    bool TerminadaEn(const CNXDate& fecha) override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    // The award calendar of the preparing pass: the season-start steps, the month's awards on the
    // 1st and, on Mondays, the closing steps once their conditions hold; answers false.
    bool ProcesarFecha(const CNXDate& fecha, bool bPreparar) override;

private:
    // A season-start step: done on the first prepared date (shown only with a human manager); its
    // flag is set before a flow code goes on up.
    void PasoInicioTemporada(uint8_t& indicador, EPasoPremios paso, const CNXDate& fecha);
    // A Monday step: its flag is set only when the step did not end with a flow code.
    void PasoLunes(uint8_t& indicador, EPasoPremios paso, const CNXDate& fecha);
    // The flags in the order of the saved record.
    uint8_t* Indicador(int i);
};
