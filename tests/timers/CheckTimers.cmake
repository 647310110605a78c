# Checks the timer rules of the source tree:
# - outside test code, only the platform's own machinery names QTimer: a window's
#   timer is a platform::ui::Timer, and a call run once the current event is
#   handled goes through QMetaObject::invokeMethod(..., Qt::QueuedConnection);
# - every platform::ui::Timer member of a program is named on its program's row
#   of the timer table in docs/ARCHITECTURE.md.
#   cmake -DSOURCE_DIR=<source tree> -P CheckTimers.cmake
# Fails listing every place that breaks a rule.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the source tree: cmake -DSOURCE_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/../support/SourceTree.cmake")
dvl_source_files("${SOURCE_DIR}" sources)

# The Qt timers below platform::ui::Timer: the one that drives it, the wake-up of
# a wait on the system clock, and a transfer's deadline on the wall clock.
set(qt_timer_places platform/ui/Timer.cpp platform/ui/Clock.cpp platform/net/Download.cpp)

# The row of the timer table that lists the timers of a source's program.
function(timer_row_of path result)
  if(path MATCHES "^activities/framework/")
    set(${result} "framework" PARENT_SCOPE)
  elseif(path MATCHES "^activities/[^/]+/([^/]+)/")
    set(${result} "`${CMAKE_MATCH_1}`" PARENT_SCOPE)
  elseif(path MATCHES "^main/")
    set(${result} "main program" PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

set(note "${SOURCE_DIR}/docs/ARCHITECTURE.md")
file(STRINGS "${note}" table_rows REGEX "^\\| [^|]+ \\| .*Timer")

set(problems)
set(timers 0)
foreach(source IN LISTS sources)
  dvl_is_test_code("${source}" test_code)
  if(test_code)
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" qt_lines REGEX "QTimer[^A-Za-z0-9_]|QTimer$")
  if(qt_lines AND NOT source IN_LIST qt_timer_places)
    list(APPEND problems "${source} uses QTimer: a window's timer is a platform::ui::Timer")
  endif()

  # Members: "platform::ui::Timer* Timer1_;" or "platform::ui::Timer TimerEdit_{100, false};".
  file(STRINGS "${SOURCE_DIR}/${source}" members REGEX "^[ \t]*platform::ui::Timer\\*?[ \t]+[A-Za-z0-9_]+_[ \t]*[;{]")
  foreach(member IN LISTS members)
    string(REGEX REPLACE "^[ \t]*platform::ui::Timer\\*?[ \t]+([A-Za-z0-9_]+_).*$" "\\1" name "${member}")
    math(EXPR timers "${timers} + 1")
    timer_row_of("${source}" row_name)
    set(row "")
    foreach(candidate IN LISTS table_rows)
      string(FIND "${candidate}" "| ${row_name} |" at)
      if(at EQUAL 0)
        set(row "${candidate}")
      endif()
    endforeach()
    if(row STREQUAL "")
      list(APPEND problems "${source}: the timer table of docs/ARCHITECTURE.md has no row ${row_name}")
    elseif(NOT row MATCHES "[`:]${name}`")
      list(APPEND problems "${source}: the timer ${name} is missing from the row ${row_name} of the timer table")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Timers against the rules:\n  ${text}")
endif()
if(timers EQUAL 0)
  message(FATAL_ERROR "No platform::ui::Timer member found in ${SOURCE_DIR}")
endif()
message(STATUS "${timers} timers, each a platform::ui::Timer named in the timer table")
