// The machine's answers of a test: every question passed on to other answers (the platform's),
// so that a test overrides only the few it sets itself.
#pragma once
#include "core/opcionespartido.h"

// Forwards each call, arguments unchanged, to the object given at construction and returns its
// answer without keeping a copy, so a later call sees any change there. An override in a derived
// class affects only callers that go through the derived object: when the wrapped object calls one
// of its own methods, it still gets its own answer.
class CCapacidadesDelegadas : public CCapacidadesPartido {
public:
    explicit CCapacidadesDelegadas(CCapacidadesPartido& base) : b(base) {}
    bool Hay3D() override { return b.Hay3D(); }
    bool HayInterfaz(int i) override { return b.HayInterfaz(i); }
    bool Puede3D(int i) override { return b.Puede3D(i); }
    int NumDispositivos(int i) override { return b.NumDispositivos(i); }
    bool HayDispositivo(int i, int d) override { return b.HayDispositivo(i, d); }
    bool ModoValido(int i, int d, int an, int al, int p) override { return b.ModoValido(i, d, an, al, p); }
    // The three references go straight through, so whatever the wrapped object writes lands in the
    // caller's variables.
    void PrimerModo(int i, int d, int& an, int& al, int& p) override { b.PrimerModo(i, d, an, al, p); }
    uint64_t MemoriaTexturas(int i, int d) override { return b.MemoriaTexturas(i, d); }
    bool FiltroSoportado(int i, int d, int n) override { return b.FiltroSoportado(i, d, n); }
    uint64_t MemoriaFisica() override { return b.MemoriaFisica(); }
    int FamiliaProcesador() override { return b.FamiliaProcesador(); }
    int NumDispositivosSonido() override { return b.NumDispositivosSonido(); }
    int DispositivoSonidoActual() override { return b.DispositivoSonidoActual(); }
    bool BuffersHardware(int d) override { return b.BuffersHardware(d); }
    bool Sonido3D(int d) override { return b.Sonido3D(d); }
    bool EAX(int d) override { return b.EAX(d); }
    bool SimuladorEnPartidos() override { return b.SimuladorEnPartidos(); }

private:
    // Held by reference and not owned: the wrapped object must outlive this one.
    CCapacidadesPartido& b;
};
