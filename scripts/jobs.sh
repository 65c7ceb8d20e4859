# Sourced by run.sh and test.sh: the job count of their builds (and of the tests), from
# `-j N`, else MZ_JOBS, else the cores the machine has free: nproc less the load average of
# the last minute, but never fewer than half the cores (the load of a busy machine's other
# builds would leave one job), and at least 1.

# Prints the default job count.
default_jobs() {
  awk -v cores="$(nproc)" '{
    free = int(cores - $1); half = int(cores / 2)
    jobs = free > half ? free : half
    print (jobs < 1 ? 1 : jobs)
  }' /proc/loadavg
}

# Ends the script with a message when $1 is not a job count; $2 names the script.
check_jobs() {
  case "$1" in
    '' | *[!0-9]* | 0) echo "$2: the job count must be a whole number above 0, not '$1'" >&2; return 1 ;;
  esac
}
