# orvan-cli fit on the data files of this folder, for CTest:
#   cmake -DCLI=<orvan-cli> -DDATA=<folder of the data files> -DMAP=<empty work folder> -P KontroleerCliFit.cmake
# Every step checks the exit status and parts of the standard output; a refused step must say why.

file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
set(ENV{ORVAN_HOME} "${MAP}/home")
set(mislukt "")

# stap(STATUS ARG...): runs orvan-cli ARG...; the output lands in `uit` of the caller.
function(stap status)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE fout)
  if(NOT rc STREQUAL status)
    string(APPEND mislukt "${ARGN}: exit status ${rc}, expected ${status}\n${fout}\n")
  endif()
  if(NOT status STREQUAL "0" AND fout STREQUAL "")
    string(APPEND mislukt "${ARGN}: refused without a message\n")
  endif()
  set(uit "${o}" PARENT_SCOPE)
  set(fouttekst "${fout}" PARENT_SCOPE)
  set(mislukt "${mislukt}" PARENT_SCOPE)
endfunction()

function(bevat patroon)
  if(NOT uit MATCHES "${patroon}")
    string(APPEND mislukt "output does not match \"${patroon}\":\n${uit}\n")
    set(mislukt "${mislukt}" PARENT_SCOPE)
  endif()
endfunction()

# 10 + 3 cos(2 (x - 40)) without noise: the fit finds it, sqrt(S)/n is all but 0.
set(CYKLUS "${DATA}/cyclus.dta")
stap(0 fit "${CYKLUS}" --harmonics 2 --iterations 200 --lang EN)
bevat("^Test - Score vs. Sun\nn=36, H=2, mode 5, #it.=200\n")
bevat("\np\\[1\\] = 10 ± ")
bevat("\np\\[4\\] = -?3 ± ")
bevat("\nsqrt\\(S\\)/n = [0-9.]+e-[0-9]+\n")
bevat("\nMean level: 10 ± ")
bevat("\nHarmonic 2: amplitude 3 ± [^,]+, phase 40 ± ")

# A fixed preset marks the fixed parameters; bins print their means, an empty bin as "-".
stap(0 fit "${CYKLUS}" --mode 6 --harmonics 2 --bins 72 --iterations 20 --lang EN)
bevat("\np\\[5\\] = 0 \\*\n")
bevat("\nbin 1 0\\.\\.5: [0-9.]+\n")
bevat("\nbin 2 5\\.\\.10: -\n")

# The probability analysis: seeded and repeatable; the real cycle beats all 20 shuffled fits.
stap(0 fit "${CYKLUS}" --harmonics 2 --iterations 10 --shuffle-runs 20 --seed 5 --lang EN)
set(eerste "${uit}")
bevat("\nRandom seed: 5, shuffled fits: 20, iterations per fit: 10\n")
bevat("\nShuffled fits with a larger sqrt\\(S\\)/n than the real data: 20 of 20\n")
bevat("= \\(1 \\+ 0\\) / \\(20 \\+ 1\\) = 0\\.047619\n")
bevat("\nz = -[0-9.e+]+, p = 0\\.047619\n$")
stap(0 fit "${CYKLUS}" --harmonics 2 --iterations 10 --shuffle-runs 20 --seed 5 --lang EN)
if(NOT uit STREQUAL eerste)
  string(APPEND mislukt "the same seed gave another output\n")
endif()

# Refusals.
stap(2 fit)
stap(2 fit "${MAP}/none.dta")
stap(2 fit "${DATA}/kapot.dta")
bevat("^$")
if(NOT fouttekst MATCHES "sigma must be positive")
  string(APPEND mislukt "damaged file: ${fouttekst}\n")
endif()
stap(2 fit "${DATA}/klein.dta" --harmonics 2)
if(NOT fouttekst MATCHES "Not enough data!  Reduce the number of parameters or add more data.")
  string(APPEND mislukt "too few points: ${fouttekst}\n")
endif()
stap(2 fit "${CYKLUS}" --harmonics 0)
stap(2 fit "${CYKLUS}" --harmonics 50)
stap(2 fit "${CYKLUS}" --mode x)
stap(2 fit "${CYKLUS}" --bins 1001)
stap(2 fit "${CYKLUS}" --seed 3)
stap(2 fit "${CYKLUS}" --shuffle-runs 1)
stap(2 fit "${CYKLUS}" --shuffle-runs 5 --iterations 0)
stap(2 fit "${CYKLUS}" --lang XX)
stap(2 fit "${CYKLUS}" --iterations)
stap(2 fit "${CYKLUS}" extra)

if(mislukt)
  message(FATAL_ERROR "${mislukt}")
endif()
