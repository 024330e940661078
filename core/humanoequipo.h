// CHumanoEquipo: the club office of a human-managed team (null for a computer
// club): the manager's index, the training plans and the notices. The team
// record owns it. The club model gives it its finances, staff, statements,
// contracts and notice queues.
#pragma once
#include <cstdint>

class CEntrenamiento;

class CHumanoEquipo {
public:
    static constexpr uint32_t kSinManager = 0xFFFF;

    uint32_t m_nIndiceManager = kSinManager;        // index in the context's manager list
    CEntrenamiento* m_pEntrenamiento = nullptr;      // owned training plans, or none

    CHumanoEquipo() = default;
    CHumanoEquipo(const CHumanoEquipo&) = delete;
    CHumanoEquipo& operator=(const CHumanoEquipo&) = delete;
    virtual ~CHumanoEquipo();

    // Empties the nine notice queues.
    virtual void VaciarColasAvisos() {}
};
