// CGrupoLigaEsp: one group of a Spanish division played in groups: a double round robin on the
// division's matchday dates, also for an odd number of clubs (one club rests each matchday).
#pragma once
#include <cstdint>

#include "competitions/ligacalendario.h"

class CGrupoLigaEsp : public CLigaCalendario {
public:
    // The rest partner of an odd group while its calendar is generated; never stored in a match.
    static constexpr uint16_t kEquipoDescanso = 482;
    static constexpr uint16_t kMaxEquipos = 64;

    // The division's id and its built-in matchday dates; `ultimaJornadaLiga` is the 0-based
    // index of the division's last matchday date (the one scheduled as the season's last).
    CGrupoLigaEsp(const int32_t& id, const CNXDate* fechas, int numFechas, int ultimaJornadaLiga);

    // Sets the group's clubs (1..64, odd counts allowed): the counts, fresh season data when the
    // count changes, the ids and new tie-break numbers. False (nothing changed) for 0, too many
    // or no ids.
    bool PonerEquiposGrupo(uint16_t n, const uint16_t* ids);
    // Sets the counts of a group of n clubs and reallocates the season data when they change or
    // there is none (the record reader's path).
    void AjustarGrupo(uint16_t n);
    // The calendar from the stored order: the first matchday pairs club 1 at home to 2, 3 to 4
    // and so on; an odd group's last club rests on the first matchday, and one club every
    // matchday. The current order becomes the stored order.
    bool GenerarCalendarioGrupo();
    // The matchday part of a date (prepares or plays matchday i on league date i).
    bool Jornada(const CNXDate& fecha, bool preparar) { return ProcesarJornada(fecha, preparar); }
    // 1-based matchday played last by this group (0xFFFF none), and its reset.
    uint32_t JornadaEnJuego() const { return m_nJornadaEnJuego; }
    void LimpiarJornadaEnJuego() { m_nJornadaEnJuego = 0xFFFF; }
    // Copies the league dates (the first matchdays of them) into the group.
    void PonerFechas(const CNXDate* fechas, int n);
    uint16_t PartidosPorVuelta() const { return m_anPorVuelta[0]; }
    CLista<uint16_t>& OrdenEditable() { return m_aOrden; }
    // The list is taken as changed.
    CLista<uint16_t>& EquiposEditables()
    {
        TocarEquipos();
        return m_aEquipos;
    }
    CLista<uint16_t>& DesempateEditable() { return m_aDesempate; }
    CArrayPartidos& PartidosEditables() { return m_aPartidos; }
    void MarcarEquiposPuestos(bool b) { m_bEquiposPuestos = b; }

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    // One pass over the day's matchday.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    bool LeerActualizacion() override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    KLB_RESPUESTAS_SANCIONES

protected:
    int32_t ValorProgramacion(int jornada) const override;

private:
    int m_nUltimaJornadaLiga;
};
