/*
 * Describes each unit to generic test code through UnitTraits: a name, which control scales the
 * wet signal and by what law, and the whole table of controls with their ranges. Every initial
 * value in both tables equals the one Reference::Krx1 or Reference::Ostrine starts from, so a rig
 * and a reference unit begin in the same state.
 */
#pragma once

#include "dspVXKrx1.h"
#include "dspVXOstrine.h"

#include <string>
#include <vector>

// One control as the tables list it; kind is "slider" or "check", and a step of 1 marks a control
// meant to sit on whole values.
struct ControlRow
{
    std::string label;
    std::string kind;
    double initial;
    double minimum;
    double maximum;
    double step;
};

// Only declared, so using the traits of a unit with no specialization fails to compile.
template <typename Unit> struct UnitTraits;

template <> struct UnitTraits<dspVXKrx1>
{
    static constexpr const char* name = "ventrexKrx1";
    // The control that scales the wet signal after the whole chain, and the factor it gives.
    static constexpr const char* wetGain = "level";
    static double wetGainFactor(double value) { return value; }
    static std::vector<ControlRow> controls()
    {
        return {{"buzz", "slider", 0, -1, 1, 0.001},   {"crunch", "slider", 0, 0, 1, 0.001},
                {"drive", "slider", 0, 0, 1, 0.001},   {"high", "slider", 0, -1, 1, 0.001},
                {"level", "slider", 1, 0, 1, 0.001},   {"low", "slider", 0, -1, 1, 0.001},
                {"mix", "slider", 1, 0, 1, 0.001},     {"phase", "check", 0, 0, 1, 1},
                {"preamp", "slider", 0, -1, 1, 0.001}, {"punch", "slider", 0, -1, 1, 0.001}};
    }
};

template <> struct UnitTraits<dspVXOstrine>
{
    static constexpr const char* name = "ventrexOstrineMono";
    static constexpr const char* wetGain = "output";
    // Squared, as Reference::Ostrine squares its output control: 0.5 gives a factor of 0.25.
    static double wetGainFactor(double value) { return value * value; }
    static std::vector<ControlRow> controls()
    {
        return {{"amplifierDrive", "slider", 0, 0, 1, 0.001},
                {"brightSwitch", "slider", 0, 0, 1, 1},
                {"cleanAmp", "slider", 0, 0, 1, 1},
                {"closeMiking", "slider", 0, 0, 1, 1},
                {"high", "slider", 1, 0, 1, 0.001},
                {"lowDrive", "slider", 1, 0, 1, 1},
                {"midBoostI", "slider", 1, 0, 1, 1},
                {"midBoostII", "slider", 1, 0, 1, 1},
                {"mix", "slider", 1, 0, 1, 0.001},
                {"output", "slider", 1, 0, 1, 0.001},
                {"phase", "check", 0, 0, 1, 1},
                {"presenceDrive", "slider", 0, 0, 1, 0.001},
                {"sideSelector", "slider", 1, 0, 2, 1},
                {"speakerEdge", "slider", 1, 0, 1, 1},
                {"vintageTube", "slider", 0, 0, 1, 1}};
    }
};
