# The packages' changelogs, made from CHANGELOG.md so that the changes are
# written once. CHANGELOG.md holds, after its title, one section per release,
# newest first, below the changes not yet released, which the packages leave
# out:
#
#   ## Unreleased
#
#   - A change, on one line or more; lines after the first are indented
#     by two spaces.
#
#   ## 1.0.0 (2026-12-21)
#
#   - ...
#

set(_argcalc_changelog_heading "^## ([0-9][^ ]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")

# The versions of CHANGELOG.md, newest first, into `out`.
function(argcalc_changelog_entries changelog out)
  file(STRINGS ${changelog} lines)
  set(versions)
  foreach(line IN LISTS lines)
    if(line MATCHES "${_argcalc_changelog_heading}")
      list(APPEND versions ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT versions)
    message(FATAL_ERROR "${changelog} records no version (no '## VERSION (YYYY-MM-DD)' line)")
  endif()
  set(${out} ${versions} PARENT_SCOPE)
endfunction()

# Days from 1970-01-01 to the given date of the Gregorian calendar, for the
# weekday both changelog formats write.
function(_argcalc_days_from_civil year month day out)
  # The year taken to start in March puts the leap day at its end.
  if(month GREATER 2)
    set(y ${year})
    math(EXPR mp "${month} - 3")
  else()
    math(EXPR y "${year} - 1")
    math(EXPR mp "${month} + 9")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# Writes the Debian changelog (debian/changelog format) to `debian_out` and
# the body of an RPM %changelog to `rpm_out`, whose versions carry the
# package's `rpm_release`; each release is dated at midnight UTC of its day.
function(argcalc_write_changelogs changelog package maintainer rpm_release debian_out rpm_out)
  set(weekdays Thu Fri Sat Sun Mon Tue Wed)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  file(STRINGS ${changelog} lines)
  set(debian "")
  set(rpm "")
  set(version "")
  set(debian_trailer "")
  set(number 0)
  set(unreleased_at "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "## Unreleased" AND NOT version STREQUAL "")
      message(FATAL_ERROR "${changelog}:${number}: '## Unreleased' comes after a release; "
                          "it goes on top, above the newest")
    elseif(line STREQUAL "## Unreleased" AND NOT unreleased_at STREQUAL "")
      message(FATAL_ERROR "${changelog}:${number}: a second '## Unreleased' (the first is at "
                          "line ${unreleased_at}): the changes not yet released go under one")
    elseif(line STREQUAL "## Unreleased")
      set(unreleased_at ${number})
    elseif(line MATCHES "${_argcalc_changelog_heading}")
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      set(dd ${CMAKE_MATCH_4})
      set(mm ${CMAKE_MATCH_3})
      # Leading zeros would make math() read octal.
      string(REGEX REPLACE "^0" "" month "${mm}")
      string(REGEX REPLACE "^0" "" day "${dd}")
      _argcalc_days_from_civil(${year} ${month} ${day} days)
      math(EXPR weekday_index "${days} % 7")
      list(GET weekdays ${weekday_index} weekday)
      math(EXPR month_index "${month} - 1")
      list(GET months ${month_index} month_name)
      string(APPEND debian "${debian_trailer}${package} (${version}) unstable; urgency=medium\n\n")
      set(debian_trailer "\n -- ${maintainer}  ${weekday}, ${dd} ${month_name} ${year} 00:00:00 +0000\n\n")
      if(NOT rpm STREQUAL "")
        string(APPEND rpm "\n")
      endif()
      string(APPEND rpm "* ${weekday} ${month_name} ${dd} ${year} ${maintainer} - ${version}-${rpm_release}\n")
    elseif(version STREQUAL "" OR line STREQUAL "")
      # The title and its text, the changes not yet released, and blank
      # lines.
    elseif(line MATCHES "^- (.*)$")
      string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
      string(APPEND rpm "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
      string(APPEND debian "    ${CMAKE_MATCH_1}\n")
      string(APPEND rpm "  ${CMAKE_MATCH_1}\n")
    else()
      message(FATAL_ERROR "${changelog}:${number}: neither a '## VERSION (YYYY-MM-DD)' heading, "
                          "a '- ' item nor its continuation indented by two spaces")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" debian_trailer "${debian_trailer}")
  file(WRITE ${debian_out} "${debian}${debian_trailer}")
  # rpmbuild expands macros in %changelog too.
  string(REPLACE "%" "%%" rpm "${rpm}")
  file(WRITE ${rpm_out} "${rpm}")
endfunction()
