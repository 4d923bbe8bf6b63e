# SPDX-License-Identifier: MIT
# bash completion for leaves: the command, then its options (those every
# command takes and its own), the values of the options that take a choice
# (papers, print queues from `lpstat -e`), and files: report programs
# (*.json) where the program goes, any file or folder where a path does.

_leaves() {
    local cur prev words cword
    _init_completion -s || return

    local commands="pdf png print preview words"
    local common="--pages --paper --landscape --param -q --quiet -h --help --version"
    local command="" word
    for word in "${words[@]:1:cword-1}"; do
        case " $commands " in *" $word "*) command=$word; break ;; esac
    done

    case $prev in
        -o | --output)
            if [[ $command == png ]]; then _filedir -d; else _filedir pdf; fi
            return ;;
        --dictionary) _filedir; return ;;
        --output-dir) _filedir -d; return ;;
        --printer)
            local queues
            queues=$(lpstat -e 2>/dev/null)
            COMPREPLY=($(compgen -W "$queues" -- "$cur"))
            return ;;
        --paper)
            COMPREPLY=($(compgen -W "A3 A4 A5 A6 B4 B5 Letter Legal Executive Tabloid" -- "$cur"))
            return ;;
        --pages | --dpi | --copies | --param | --jobs) return ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        local own=""
        case $command in
            pdf) own="-o --output --output-dir --jobs --tagged" ;;
            png) own="-o --output --dpi --output-dir --jobs" ;;
            print) own="--printer --copies --duplex" ;;
            words) own="--dictionary" ;;
        esac
        COMPREPLY=($(compgen -W "$own $common" -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi
    _filedir json
} && complete -F _leaves leaves
